#pragma once
// Every definition type of the build, for the definition tools and their tests.
namespace qor {

class QorDefTypeRegistry;

void QorRegisterAllDefTypes(QorDefTypeRegistry& registry);

}  // namespace qor
