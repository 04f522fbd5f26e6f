#include "appearance/frmDiseno.h"

frmDiseño::frmDiseño() {}
