/*
 * Holds the outline switch and registers a process-state reset that turns it off.
 */
#include "presentation/render/render_features_util.h"

#include "platform/engine/base/process_state.h"

namespace qor {

bool RenderFeaturesUtil::outline_ = false;

namespace {

const int kProcessState = engine::ProcessState::Register([] { RenderFeaturesUtil::SetOutline(false); });

}  // namespace

}  // namespace qor
