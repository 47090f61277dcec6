#include "data/graphs/graph_def_types.h"

namespace qor {

// Each kind's walks are many and heavy to compile: one source file per kind.
void QorRegisterScenarioGraphDefTypes(QorDefTypeRegistry& registry);
void QorRegisterBehaviourTreeDefTypes(QorDefTypeRegistry& registry);
void QorRegisterFlowGraphDefTypes(QorDefTypeRegistry& registry);

void QorRegisterGraphDefTypes(QorDefTypeRegistry& registry) {
    QorRegisterScenarioGraphDefTypes(registry);
    QorRegisterBehaviourTreeDefTypes(registry);
    QorRegisterFlowGraphDefTypes(registry);
}

const QorDefTypeRegistry& QorGraphDefTypeRegistry() {
    static const QorDefTypeRegistry registry = [] {
        QorDefTypeRegistry r;
        QorRegisterGraphDefTypes(r);
        return r;
    }();
    return registry;
}

}  // namespace qor
