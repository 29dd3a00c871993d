#include "demo/EntryFiller.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/widgets/ScrollView.h"

namespace tessaline {
namespace {

constexpr int kTileKinds = 7;

}  // namespace

void EntryFiller::OnCreate() {
    GetComponent<ScrollView>()->m_OnItemRender.Add(*this, [this](int entry, SceneObject& item) { Fill(entry, item); });
}

void EntryFiller::Fill(int entry, SceneObject& item) const {
    const auto picture = Resources::Load<Sprite>("Images/Item/" + std::to_string(entry % kTileKinds + 1));
    item.At("Tile").GetComponent<Image>()->SetSprite(picture);
    if (const auto label = item.Find("Label"))
        label->GetComponent<Text>()->SetText(prefix_ + std::to_string(entry + 1));
}

}  // namespace tessaline
