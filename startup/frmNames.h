#pragma once
#include "toolkit/toolkit.h"

class frmNames : public tk::FormOf<frmNames> {
public:
    frmNames();
};
