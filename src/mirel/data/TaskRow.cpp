/*
 * Builds a task from its sheet row, field by field through the loose readers. Two fields need more
 * care than those readers give: the list of next tasks and the unlock mark.
 */
#include "mirel/data/TaskRow.h"

#include "mirel/data/SheetFields.h"

namespace mirel::data {

namespace {

// A list of the empty text alone is how the sheet says "no next task".
bool saysNone(const runtime::core::Value& list)
{
    const runtime::core::Array& ids = fields::entries(list);
    // The size test comes first, since front() on an empty list is undefined.
    return ids.size() == 1 && ids.front().isString() && ids.front().asString().empty();
}

} // namespace

TaskRow TaskRow::read(const runtime::core::Value& row)
{
    using namespace fields;
    TaskRow task;
    task.id = integer(row, "id");
    task.name = text(row, "name");
    task.type = integer(row, "type");
    task.des = text(row, "des");
    task.story = text(row, "story");
    task.afterStory = text(row, "afterStory");
    task.money = integer(row, "money");
    task.exp = integer(row, "exp");
    task.needLevel = integer(row, "needLevel");
    task.ml = integer(row, "ml");
    task.needTitle = integer(row, "needTitle");
    task.pz = integer(row, "pz");
    task.ggfs = integer(row, "ggfs");
    task.award = integers(row, "award");
    task.needColor = namedValues(row, "needColor");
    task.needElement = namedValues(row, "needElement");
    task.needWork = namedValues(row, "needWork");
    task.needStyle = namedValues(row, "needStyle");
    task.needValue = namedValues(row, "needValue");
    task.needType = namedValues(row, "needType");
    // Without this test a list of one empty text would be read as the single id 0, and finishing
    // the task would seem to lead to a task 0.
    if (!saysNone(row["nextTask"])) {
        task.nextTask = integers(row, "nextTask");
    }
    // Stricter than flag(): only a real true counts, so a 1 or a text in the sheet does not unlock
    // the task.
    task.unlock = row["unlock"].isBoolean() && row["unlock"].asBoolean();
    return task;
}

} // namespace mirel::data
