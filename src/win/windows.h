// The whole system layer: what a library or host program includes.
#pragma once

#include "win/types.h"
#include "win/kernel/kernel.h"
#include "win/user/user.h"
#include "win/user/comm/comm.h"
#include "win/gdi/gdi.h"
#include "win/commdlg/commdlg.h"
