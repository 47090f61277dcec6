/*
 * Gives each game archetype a table that ties field names to its component members, and registers
 * the archetypes with the definition type registry. A table is built on the first call of its
 * FieldTable and the same object is returned from then on. TraceMissile and LineIndicatorArchetype
 * extend the table of a base archetype and run the base's Check before their own. A new archetype
 * in this group needs both its table and a line in QorRegisterGameArchetypes.
 */
#include "presentation/game/game_archetypes.h"

#include "data/defs/def_checker.h"
#include "data/defs/def_type_registry.h"

namespace qor {

const QorArchetypeFieldTable& BreakableObjectArchetype::FieldTable() {
    using A = BreakableObjectArchetype;
    // Each entry takes the member as a template argument and its name as a string. Renaming the
    // member without changing the entry fails to compile, but a mistyped string does not, so
    // compare the two by eye. The static local is built once, even when several threads make the
    // first call together.
    static const QorArchetypeFieldTable table = {
        QorArchetypeFieldOf<&A::transform>("transform"), QorArchetypeFieldOf<&A::animationPlayer>("animationPlayer"),
        QorArchetypeFieldOf<&A::collider>("collider"), QorArchetypeFieldOf<&A::breakableObject>("breakableObject"),
        QorArchetypeFieldOf<&A::audioObj>("audioObj")};
    return table;
}

// Asking BulletArchetype for its table inside the initializer makes sure the base table exists
// before this one is built, whichever FieldTable is called first. A field added to
// BulletArchetype's table therefore needs no edit here.
const QorArchetypeFieldTable& TraceMissile::FieldTable() {
    static const QorArchetypeFieldTable table = QorArchetypeFields(
        BulletArchetype::FieldTable(), {QorArchetypeFieldOf<&TraceMissile::traceMissile>("traceMissile"),
                                        QorArchetypeFieldOf<&TraceMissile::animationPlayer>("animationPlayer")});
    return table;
}

// The override replaces the base version, so the base has to be called by name or the bullet's own
// fields would go unchecked. Only traceMissile is checked in addition; animationPlayer is in the
// table but not passed to CheckField.
void TraceMissile::Check() {
    BulletArchetype::Check();
    CheckableExtensions::CheckField("traceMissile", traceMissile);
}

const QorArchetypeFieldTable& TornadoArchetype::FieldTable() {
    using A = TornadoArchetype;
    static const QorArchetypeFieldTable table = {
        QorArchetypeFieldOf<&A::transform>("transform"), QorArchetypeFieldOf<&A::visualEffect>("visualEffect"),
        QorArchetypeFieldOf<&A::tornado>("tornado"), QorArchetypeFieldOf<&A::neutralUnit>("neutralUnit"),
        QorArchetypeFieldOf<&A::audioObj>("audioObj")};
    return table;
}

const QorArchetypeFieldTable& TornadoAreaArchetype::FieldTable() {
    using A = TornadoAreaArchetype;
    static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&A::transform>("transform"),
                                                 QorArchetypeFieldOf<&A::interaction>("interaction"),
                                                 QorArchetypeFieldOf<&A::tornadoArea>("tornadoArea")};
    return table;
}

// One field on top of those of QorRenderMeshArchetype, joined in the same way as for TraceMissile.
const QorArchetypeFieldTable& LineIndicatorArchetype::FieldTable() {
    static const QorArchetypeFieldTable table =
        QorArchetypeFields(QorRenderMeshArchetype::FieldTable(),
                           {QorArchetypeFieldOf<&LineIndicatorArchetype::indicatorComp>("indicatorComp")});
    return table;
}

// The render mesh part is checked first, so if that check throws, indicatorComp is not reached.
void LineIndicatorArchetype::Check() {
    QorRenderMeshArchetype::Check();
    CheckableExtensions::CheckField("indicatorComp", indicatorComp);
}

const QorArchetypeFieldTable& ZavuvArchetype::FieldTable() {
    using A = ZavuvArchetype;
    // hudComp is the member's name as well as the string; the other entries likewise use the
    // member name unchanged, with no prefix or suffix dropped.
    static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&A::transform>("transform"),
                                                 QorArchetypeFieldOf<&A::zavuv>("zavuv"),
                                                 QorArchetypeFieldOf<&A::zavuvSpiritStrength>("zavuvSpiritStrength"),
                                                 QorArchetypeFieldOf<&A::zavuvAutoShield>("zavuvAutoShield"),
                                                 QorArchetypeFieldOf<&A::zavuvBreakfall>("zavuvBreakfall"),
                                                 QorArchetypeFieldOf<&A::hudComp>("hudComp")};
    return table;
}

const QorArchetypeFieldTable& ZavuvSpawnArchetype::FieldTable() {
    static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&ZavuvSpawnArchetype::transform>("transform"),
                                                 QorArchetypeFieldOf<&ZavuvSpawnArchetype::spawn>("spawn")};
    return table;
}

const QorArchetypeFieldTable& NeutralExplosiveArchetype::FieldTable() {
    using A = NeutralExplosiveArchetype;
    static const QorArchetypeFieldTable table = {QorArchetypeFieldOf<&A::transform>("transform"),
                                                 QorArchetypeFieldOf<&A::collider>("collider"),
                                                 QorArchetypeFieldOf<&A::visualEffect>("visualEffect"),
                                                 QorArchetypeFieldOf<&A::neutralExplosive>("neutralExplosive"),
                                                 QorArchetypeFieldOf<&A::neutralUnit>("neutralUnit"),
                                                 QorArchetypeFieldOf<&A::audioObj>("audioObj")};
    return table;
}

const QorArchetypeFieldTable& SpikeFloorArchetype::FieldTable() {
    using A = SpikeFloorArchetype;
    // The padding only lines up the columns. The entries read row by row, left to right, which
    // gives transform, collider, visualEffect, interaction, spikeFloor, neutralUnit, audioObj.
    static const QorArchetypeFieldTable table = {
        QorArchetypeFieldOf<&A::transform>("transform"),       QorArchetypeFieldOf<&A::collider>("collider"),
        QorArchetypeFieldOf<&A::visualEffect>("visualEffect"), QorArchetypeFieldOf<&A::interaction>("interaction"),
        QorArchetypeFieldOf<&A::spikeFloor>("spikeFloor"),     QorArchetypeFieldOf<&A::neutralUnit>("neutralUnit"),
        QorArchetypeFieldOf<&A::audioObj>("audioObj")};
    return table;
}

// Registers the nine archetypes whose tables are defined above. The type is the only input, so
// everything the registry learns about an archetype comes from the class itself.
void QorRegisterGameArchetypes(QorDefTypeRegistry& registry) {
    registry.Register<BreakableObjectArchetype>();
    registry.Register<TraceMissile>();
    registry.Register<TornadoArchetype>();
    registry.Register<TornadoAreaArchetype>();
    registry.Register<LineIndicatorArchetype>();
    registry.Register<ZavuvArchetype>();
    registry.Register<ZavuvSpawnArchetype>();
    registry.Register<NeutralExplosiveArchetype>();
    registry.Register<SpikeFloorArchetype>();
}

}  // namespace qor
