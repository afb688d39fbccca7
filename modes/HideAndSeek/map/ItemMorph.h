#pragma once
#include "modes/HideAndSeek/HASTypes.h"

#include "engine/core/Behaviour.h"

namespace HideAndSeek {

// Marks a disguisable prop of a map, and every disguise model of the player and of the hider bots: which
// disguise it gives and the map it belongs to.
class ItemMorph : public engine::Behaviour {
public:
    HideAndSeek::ObjMorph objMorph = HideAndSeek::ObjMorph::none;
    HideAndSeek::MapType mapType = HideAndSeek::MapType::map1;

    HideAndSeek::ObjMorph ObjMorph() const { return objMorph; }
    void SetObjMorph(HideAndSeek::ObjMorph m) { objMorph = m; }
    HideAndSeek::MapType MapType() const { return mapType; }
    void SetMapType(HideAndSeek::MapType m) { mapType = m; }
};

} // namespace HideAndSeek
