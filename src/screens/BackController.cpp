// Class-wide state of the back-to-selection control.
#include "screens/BackController.h"

bool BackController::backPressed = false;
