/*
 * Expands one drum table row into the records of a preview drum: a body, EarCount ears and
 * DemoDecorateCount decorations. Each part has its own serial id and names the drum's entityId as
 * its owner; ears and decorations are also numbered by point, from 0. The constructor fills the
 * lists through the public Attach methods, so the same checks apply to both.
 */
#include "app/ui/entity/DrumDemoData.h"

#include "app/shell/services/tables/DataTableExtension.h"
#include "app/ui/entity/EntityExtension.h"

namespace GM {
namespace {

template <class Part>
void AddOnce(std::vector<std::shared_ptr<Part>>& parts, const std::shared_ptr<Part>& part) {
    // Compares pointers, so two separate records with equal values both go in.
    if (part && std::ranges::find(parts, part) == parts.end()) {
        parts.push_back(part);
    }
}

/// The indices of the set bits, lowest first; just 0 when none is set.
std::vector<int> KindsIn(unsigned bits) {
    std::vector<int> kinds;
    for (int bit = 0; bits != 0; ++bit, bits >>= 1U) {
        if ((bits & 1U) != 0) {
            kinds.push_back(bit);
        }
    }
    return kinds.empty() ? std::vector{0} : kinds;
}

} // namespace

DrumDemoData::DrumDemoData(int entityId, int typeId, int drumId) : BaseEntityData(entityId, typeId) {
    const auto* row = DataTableExtension::FindRow<DRDrum>(drumId);
    if (row == nullptr) {
        return;
    }
    using EntityExtension::GenerateSerialId;
    m_DrumDemoBodyData = std::make_shared<DrumDemoBodyData>(GenerateSerialId(), drumId, entityId);
    for (int point = 0; point < row->EarCount; ++point) {
        AttachDrumDemoEarData(
            std::make_shared<DrumDemoEarData>(GenerateSerialId(), row->EarExampleID, entityId, point));
    }
    const std::vector<int> kinds = KindsIn(row->DemoDecorateType);
    for (int point = 0; point < row->DemoDecorateCount; ++point) {
        // Points cycle through the kinds: DemoDecorateType 5 gives kinds 0 and 2, so points 0, 1
        // and 2 get DecorateExampleID plus 0, 2 and 0. KindsIn never returns an empty list, which
        // the modulo relies on.
        const int partType = row->DecorateExampleID + kinds[point % kinds.size()];
        AttachDrumDemoDecorateData(
            std::make_shared<DrumDemoDecorateData>(GenerateSerialId(), partType, entityId, point));
    }
}

void DrumDemoData::AttachDrumDemoEarData(const std::shared_ptr<DrumDemoEarData>& ear) {
    AddOnce(m_DrumDemoEarDatas, ear);
}

void DrumDemoData::AttachDrumDemoDecorateData(const std::shared_ptr<DrumDemoDecorateData>& decoration) {
    AddOnce(m_DrumDemoDecorateDatas, decoration);
}

} // namespace GM
