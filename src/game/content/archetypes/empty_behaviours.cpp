/*
 * Describes four empty engine behaviours with no base and no fields, and registers or unregisters
 * them together as object template kinds through one shared type list, so both calls cover the
 * same types.
 */
#include "game/content/archetypes/empty_behaviours.h"

#include "foundation/defs/def_describe.h"
#include "foundation/defs/def_template_kind.h"

QOR_DEF(qor::ShrapnelComp, "ShrapnelComp", void);
QOR_DEF(qor::CameraMoveComp, "CameraMoveComp", void);
QOR_DEF(qor::TornadoAreaSideSettings, "TornadoAreaSideSettings", void);
QOR_DEF(qor::ShootingAbility_TrackBeam_Arash, "ShootingAbility_TrackBeam_Arash", void);

namespace qor {
namespace {

using Kinds = QorTemplateKinds<ShrapnelComp, CameraMoveComp, TornadoAreaSideSettings, ShootingAbility_TrackBeam_Arash>;

}  // namespace

void RegisterEmptyBehaviourTemplateKinds() { Kinds::Register(); }

void UnregisterEmptyBehaviourTemplateKinds() { Kinds::Unregister(); }

}  // namespace qor
