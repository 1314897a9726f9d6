/*
 * Changes the number of records, fills new places with placeholders and brings the arranged view,
 * which points at the same records, up to date.
 */
#include "skins/catalogue/SkinData.h"

namespace Velmora::Script::Skin {

void SkinData::RefreshArrangedData(bool forceRefresh)
{
    if (forceRefresh) {
        _arrangedData.RefreshArrangedData();
    }
}

std::shared_ptr<SkinInfo> SkinData::CreateTmpRawDataSkinInfo(int id) const
{
    std::shared_ptr<SkinInfo> record = InnerCreateTmpRawDataSkinInfo(id);
    record->IsTmp = true;
    return record;
}

int SkinData::AlterRawDataSize(int size, bool isForceSet)
{
    const int formerSize = static_cast<int>(_rawData_SkinInfos.size());
    if (size > formerSize || isForceSet) {
        // The clamp keeps a negative size from turning into a huge unsigned one. New places start
        // out null, and stay so where the id is taken.
        _rawData_SkinInfos.resize(std::max(size, 0));
    }
    for (int index = formerSize; index < size; ++index) {
        if (const int id = CreateAlterSizeDefaultId(index); !_arrangedData.GetDataById(id)) {
            _rawData_SkinInfos[index] = CreateTmpRawDataSkinInfo(id);
        }
    }
    RefreshArrangedData(true);
    return formerSize;
}

}  // namespace Velmora::Script::Skin
