/*
 * Copies the "part" rows in sheet order, repeated layers included; DataCenter::startUp makes the
 * lookup by layer from them.
 */
#include "mirel/data/FigureSetting.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

FigureSetting FigureSetting::read(const runtime::core::Value& sheet)
{
    FigureSetting setting;
    for (const runtime::core::Value& row : fields::entries(sheet["part"])) {
        setting.part.push_back(LayerRow::read(row));
    }
    return setting;
}

} // namespace mirel::data
