#pragma once
#include "toolkit/toolkit.h"

class frmWord1 : public tk::FormOf<frmWord1> {
public:
    frmWord1();
};
