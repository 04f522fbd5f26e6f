#include "startup/frmMenu.h"

frmMenu::frmMenu() {}
