#pragma once
// A log record with a fixed time of day, for tests that compare exact output.
#include <string>
#include <utility>

#include "foundation/log/qor_log.h"

namespace qor::logtest {

inline QorLog MakeLog(QorLogType type, int h, int m, int s, std::string text, QorLogTagList tags) {
    QorLog log;
    log.logType = type;
    log.hour = h;
    log.minute = m;
    log.second = s;
    log.text = std::move(text);
    log.tags = std::move(tags);
    return log;
}

}  // namespace qor::logtest
