/*
 * Reads one mode's player tuning from an asset node, field by field.
 */
#include "shell/datas/PlayerConfig.h"

namespace shell::skarrow {

PlayerConfig PlayerConfig::FromAsset(const AssetReader::Node& node) {
    // An untouched default instance supplies the fallbacks, so the header stays the one place that
    // sets them: a node without "speed" gives 6.
    const PlayerConfig d;
    PlayerConfig c;
    c.maxHp = node.Float("maxHp", d.maxHp);
    c.hp = node.Float("hp", d.hp);
    c.speed = node.Float("speed", d.speed);
    c.jumpForce = node.Float("jumpForce", d.jumpForce);
    c.climbSpeed = node.Float("climbSpeed", d.climbSpeed);
    c.flySpeed = node.Float("flySpeed", d.flySpeed);
    c.stepHeight = node.Float("stepHeight", d.stepHeight);
    c.stepSmooth = node.Float("stepSmooth", d.stepSmooth);
    c.damage = node.Int("damage", d.damage);
    c.gravity = node.Float("gravity", d.gravity);
    return c;
}

} // namespace shell::skarrow
