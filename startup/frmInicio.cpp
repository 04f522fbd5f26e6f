#include "startup/frmInicio.h"

frmInicio::frmInicio() {}
