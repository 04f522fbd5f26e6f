#pragma once
#include "toolkit/toolkit.h"

class frmDiseño : public tk::FormOf<frmDiseño> {
public:
    frmDiseño();
};
