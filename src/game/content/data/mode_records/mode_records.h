#pragma once
// The registration of the game mode, city development and base records, with the two abyss level chunks.

namespace qor {

class QorDefTypeRegistry;
void QorRegisterModeRecordDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
