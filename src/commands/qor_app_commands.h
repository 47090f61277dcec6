#pragma once
// The scripts' application, device and debug commands: "asset", "copyToClipboard",
// "debugDraw", "diskUtl", "openUrl", "quitGame", "restartGame",
// "scheduleNotification", "removeNotification", "setInputMode", "setLanguage" and
// "videoPlayer". Fields are read without a type check; a sub-kind a command does
// not list gives no command.
#include <string>
#include <vector>

#include "runtime/script/qor_command.h"

namespace qor {

std::vector<QorScriptCommandCreatorEntry> QorAppCommands();

// The schemes "openUrl" opens (any case); "http" and "https" unless the program
// says otherwise. Valid for the whole program.
std::vector<std::string>& QorOpenUrlSchemes();
// Asks the system to open `url` when its scheme is one of those; any other is
// refused with an error naming the scheme. Nothing is opened during a replay.
// Answers whether it was opened.
bool QorOpenUrl(const std::string& url);

}  // namespace qor
