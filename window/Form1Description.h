#pragma once

#include "toolkit/FormDescription.h"

// Form1 as it is stored: caption, scale, pictures, the eighteen picball
// elements, Timer1 and Label2, in their stored order.
const toolkit::FormDescription& form1Description();
