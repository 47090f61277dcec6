#pragma once
// The failure rule of the settings and the build records: a refused value is
// logged with the record's kind ("Settings", "Record"), its name and the field's
// path, and the default is kept.
#include <string>
#include <string_view>

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor::loop_detail {

// Bytes that are not JSON throw FormatError with `notData`.
inline QorJsonRules LoggedJsonRules(std::string_view kind, const std::string& asset, std::string notData) {
    QorJsonRules rules;
    rules.refuse = [kind, asset](const QorJsonRefusal& r) {
        if (r.fault == QorJsonFault::UnknownField) {
            QorLogger::Warning({"QOR"}, "{0} '{1}': unknown field '{2}' is ignored.", kind, asset, r.path);
        } else {
            QorLogger::Warning({"QOR"}, "{0} '{1}': field '{2}' is not {3}; its default is kept.", kind, asset, r.path,
                               r.words);
        }
    };
    rules.notJson = [notData] { throw FormatError(notData); };
    rules.notObject = rules.notJson;
    return rules;
}

}  // namespace qor::loop_detail
