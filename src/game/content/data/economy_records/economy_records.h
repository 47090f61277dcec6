#pragma once
// The registration of the economy, event, quest and text records.

namespace qor {

class QorDefTypeRegistry;
void QorRegisterEconomyRecordDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
