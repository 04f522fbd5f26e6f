#pragma once
#include "toolkit/toolkit.h"

class frmWord2 : public tk::FormOf<frmWord2> {
public:
    frmWord2();
};
