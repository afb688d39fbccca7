// The pool's 67 furniture templates: a box per kind, sized and coloured by family, its foot at the origin.
#include "modes/Rezuv_Haven/content/HavenTemplates.h"

#include "modes/Rezuv_Haven/items/ItemBag.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <string_view>

namespace Rezuv_Haven {
namespace {

using shell::Interior;

// What the kinds of one family share. `prefix` is compared with the start of the enumerator's
// name, so renaming an enumerator can move it to another family.
struct Family {
    std::string_view prefix;
    engine::Vector3 size; // metres
    float mass;           // kg
    unsigned color;
};

// Used for every kind that matches no prefix, None among them: a thin, half-transparent white
// plate.
constexpr Family kMarker{"None", {0.3f, 0.05f, 0.3f}, 1, 0xFFFFFF80};
constexpr Family kFamilies[] = {
    {"table_", {1.6f, 0.8f, 1.0f}, 25, 0x8D6E63FF},           {"bed_", {2.0f, 0.6f, 1.4f}, 60, 0x5C8DD6FF},
    {"bedroom_cabinet_", {1.0f, 1.8f, 0.6f}, 50, 0x9575CDFF}, {"chair_", {0.6f, 1.0f, 0.6f}, 8, 0xFFA726FF},
    {"kitchen_", {2.0f, 1.0f, 0.7f}, 80, 0xCFD8DCFF},
};

const Family& FamilyOf(Interior kind) {
    const std::string_view name = shell::EnumName(kind);
    // The underscore in each prefix keeps families apart: "bedroom_cabinet_1" does not start with
    // "bed_", so the order of the table does not matter.
    for (const Family& f : kFamilies)
        if (name.starts_with(f.prefix)) return f;
    return kMarker;
}

int NumberOf(Interior kind) {
    const std::string_view name = shell::EnumName(kind);
    const auto at = name.rfind('_');
    // "bedroom_cabinet_3" gives 3, and a name without an underscore gives 0. std::stoi throws if
    // no number follows the last underscore, so new kinds must end in one.
    return at == std::string_view::npos ? 0 : std::stoi(std::string(name.substr(at + 1)));
}

void BuildFurniture(engine::GameObject& root, Interior kind) {
    const Family& f = FamilyOf(kind);
    engine::GameObject* model =
        engine::CreatePrimitive(engine::PrimitiveType::Cube, "model", root.transform());
    // Only the model is scaled; the root stays at scale 1 and the collider takes its size in
    // metres. Both are raised by half the height, so a table 0.8 m high is centred at 0.4 m and
    // its foot is at the root's origin.
    model->transform()->SetLocalPosition({0, f.size.y / 2, 0});
    model->transform()->SetLocalScale(f.size);
    model->GetComponent<engine::MeshRenderer>()->SetMaterial(engine::Material::Create(FurnitureColor(kind)));
    auto* box = root.AddComponent<engine::BoxCollider>();
    box->SetCenter({0, f.size.y / 2, 0});
    box->SetSize(f.size);
    auto* body = root.AddComponent<engine::Rigidbody>();
    body->SetMass(f.mass);
    auto* bag = root.AddComponent<ItemBag>();
    // The kind is set before GetData, so the call already finds it in place.
    bag->Interior = kind;
    bag->GetData();
}

bool RegisterFurniture() {
    for (int i = 0; i < shell::kInteriorCount; ++i) {
        const auto kind = static_cast<Interior>(i);
        // The lambda holds its own copy of the kind, since it is run after the loop has ended.
        engine::Templates::Register(FurnitureTemplate(kind),
                                    [kind](engine::GameObject& root) { BuildFurniture(root, kind); });
    }
    return true;
}

} // namespace

std::string FurnitureTemplate(Interior kind) {
    return "Furniture_" + std::string(shell::EnumName(kind));
}

engine::Color FurnitureColor(Interior kind) {
    const engine::Color base = engine::Color::FromHex(FamilyOf(kind).color);
    // The last digit sets the tint: table_7 is moved 0.14 of the way to white, table_9 0.18, and
    // table_10 is back at the family's colour.
    const float lift = 0.02f * static_cast<float>(NumberOf(kind) % 10);
    return engine::Color::Lerp(base, engine::Color::white(), lift);
}

static const bool registered = RegisterFurniture();

} // namespace Rezuv_Haven
