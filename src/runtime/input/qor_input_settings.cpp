/*
 * Fills the input settings from JSON, tolerating single bad values: they are logged and keep their
 * defaults. Data that is not a JSON object throws FormatError.
 */
#include "runtime/input/qor_input_settings.h"

#include "foundation/defs/def_json_reader.h"
#include "foundation/errors/errors.h"
#include "foundation/log/qor_logger.h"
#include "platform/engine/base/engine_error.h"

namespace qor {

void QorInputSettings::Read(std::span<const std::uint8_t> bytes) {
    QorJsonRules rules;
    // Cutting the path at the first bracket names the list: "gesture.a[2]" is logged as
    // "gesture.a".
    rules.refuse = [](const QorJsonRefusal& r) {
        if (r.path == "gesture") {
            QorLogger::Error({"QOR", "InputSystem"},
                             "QorInputSettings: 'gesture' is not an object; the defaults stay.");
        } else {
            // A list is named as a whole: a refused element refuses it.
            QorLogger::Error({"QOR", "InputSystem"}, "QorInputSettings: '{0}' has the wrong kind; the default stays.",
                             r.path.substr(0, r.path.find('[')));
        }
    };
    rules.notJson = [this] { throw FormatError("Record '" + name() + "' is not valid data."); };
    rules.notObject = rules.notJson;
    // Unknown keys are no error, and a refused value does not discard the ones beside it.
    rules.unknownRefused = false;
    rules.keepSiblings = true;
    QorReadJson(bytes, *this, rules);
}

}  // namespace qor
