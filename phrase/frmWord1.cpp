#include "phrase/frmWord1.h"

frmWord1::frmWord1() {}
