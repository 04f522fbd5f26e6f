#pragma once
#include "toolkit/toolkit.h"

class frmMenu : public tk::FormOf<frmMenu> {
public:
    frmMenu();
};
