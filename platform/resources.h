#pragma once
#include <QByteArray>

namespace platform {

// The program resource of the given number (the sounds 101 to 106), whole.
QByteArray LoadResourceData(int number);

}  // namespace platform
