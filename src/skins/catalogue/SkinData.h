// The records of one type of skin, in the order of the shop and by id.
#pragma once

#include "Script/Utils/Collections/ArrangedDataHasId.h"
#include "skins/catalogue/SkinInfo.h"

namespace Velmora::Script::Skin {

using ArrangedSkins = Utils::ArrangedDataHasId<SkinInfo>;
using SkinInfos = ArrangedSkins::Array;

class SkinData {
public:
    SkinData(const SkinData&) = delete;
    SkinData& operator=(const SkinData&) = delete;
    virtual ~SkinData() = default;

    const SkinInfos& RawData() const { return _rawData_SkinInfos; }
    const ArrangedSkins& ArrangedData() const { return _arrangedData; }
    void RefreshArrangedData(bool forceRefresh);

    std::shared_ptr<SkinInfo> CreateTmpRawDataSkinInfo(int id) const;
    /// Grows the records to `size` with placeholders, leaving a place empty where its id is taken. It shrinks them
    /// only by force. Returns how many there were.
    int AlterRawDataSize(int size, bool isForceSet);

protected:
    explicit SkinData(SkinInfos records) : _rawData_SkinInfos(std::move(records)), _arrangedData(&_rawData_SkinInfos) {}

private:
    virtual std::shared_ptr<SkinInfo> InnerCreateTmpRawDataSkinInfo(int id) const = 0;
    virtual int CreateAlterSizeDefaultId(int index) const { return index; }

    SkinInfos _rawData_SkinInfos;
    ArrangedSkins _arrangedData;
};

}  // namespace Velmora::Script::Skin
