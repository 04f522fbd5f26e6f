#include "startup/frmNames.h"

frmNames::frmNames() {}
