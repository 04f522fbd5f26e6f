#include "phrase/frmWord2.h"

frmWord2::frmWord2() {}
