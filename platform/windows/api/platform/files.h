#pragma once

#include "platform/windows.h"
