#pragma once
#include "toolkit/toolkit.h"

class frmInicio : public tk::FormOf<frmInicio> {
public:
    frmInicio();
};
