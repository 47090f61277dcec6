#pragma once
// The scripts' ten analytics commands ("analyticsTrack" ... "analyticsCalibrateTime").
// Texts read with the plain conversion, property tables as dictionaries (a value
// that is no table is logged and gives none); while a replay plays they do nothing.
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

std::vector<QorScriptCommandCreatorEntry> QorAnalyticsCommands();

}  // namespace qor
