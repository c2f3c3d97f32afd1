#pragma once
// The one record of a player's game: names, money, experience, level, charm and title, the garments,
// cards and tasks held, the agency worker, the poster card, tutorial progress and one-time marks. Its
// public fields, in this order, are the stored form of a saved game. Coins, premium coins, experience
// and charm are kept masked: each field holds the value plus the record's own random key, and only the
// properties below are read or written by the game.

#include "common/utils/QoObject.h"
#include "mirel/element/CardVo.h"
#include "mirel/element/TaskVo.h"
#include "mirel/element/WorkerVo.h"
#include "runtime/core/Object.h"
#include "runtime/core/Value.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mirel::element {

class MasterVo : public common::utils::QoObject {
public:
    // The mask of a new record is drawn from 1 to this.
    static constexpr std::int32_t kMaxRandomKey = 7716;

    std::int32_t randomkey = 0;
    std::int32_t r_money1 = 0;
    std::int32_t r_money2 = 0;
    std::int32_t level = 0;
    std::int32_t r_exp = 0;
    std::int32_t r_ml = 0;
    // 0 until the first title.
    std::int32_t titleLevel = 0;
    // The poster card, whose bonus applies.
    runtime::core::Ref<CardVo> curCard;
    runtime::core::Ref<WorkerVo> worker;
    // Contracts found and not yet finished or cancelled, in the order found.
    std::vector<runtime::core::Ref<TaskVo>> workerTask;
    // 1 once the first task has been played through.
    double flag = 0;
    // One-time marks by key; null in a stored form that lacks them.
    runtime::core::Value spFlag;
    // Tutorial step.
    double guide = 0;
    std::int32_t startTime = 0;
    // The heroine's name as typed.
    std::string name;
    // The assistant's name.
    std::string jlname;
    bool setting_bgm = true;
    bool setting_sound = true;
    std::string id;
    // Story script name → true once shown.
    runtime::core::Value storyRead;
    // The fashion word of the day; empty before the first is drawn.
    std::string weekWordType;
    // Weekday (0 = Sunday) on which the word was drawn.
    std::int32_t weekWordDay = 0;
    // Task id → TaskVo, garment id → true, garment id → time got, card id → CardVo.
    runtime::core::Value tasks = runtime::core::Value::object();
    runtime::core::Value clothes = runtime::core::Value::object();
    runtime::core::Value clothesTime = runtime::core::Value::object();
    runtime::core::Value cards = runtime::core::Value::object();

    // A saved game's stored form read into a new record. Every field the form holds must have the kind
    // the stored form gives it, nested records tagged with their own class; one that does not makes the
    // whole form unreadable (std::invalid_argument, naming the field), so that nothing of it is used. The
    // marks, the read stories, the worker and the contracts come fresh where the form lacks them or holds
    // null; every other field it lacks keeps the value of an unfilled record.
    static runtime::core::Ref<MasterVo> fromStored(const runtime::core::Value& stored);

    // Fills a new game from the settings: names, mask, clock, starting money and charm, the starting
    // garments and tasks, and a new worker.
    void init();

    std::int32_t money1() const { return unmask(r_money1); }
    void setMoney1(std::int32_t value) { r_money1 = mask(value); }
    std::int32_t money2() const { return unmask(r_money2); }
    void setMoney2(std::int32_t value) { r_money2 = mask(value); }
    std::int32_t exp() const { return unmask(r_exp); }
    void setExp(std::int32_t value) { r_exp = mask(value); }
    std::int32_t ml() const { return unmask(r_ml); }
    void setMl(std::int32_t value) { r_ml = mask(value); }

    // Adds coins (a negative amount pays), never leaving fewer than none.
    void addMoney1(std::int32_t amount);

    // The highest popularity of a garment the mall offers at the current title.
    std::int32_t maxRqClothsCanBuy() const;
    // The experience the current level needs. Past the last level row the player stays at the top
    // level, which keeps needing what the last row asked.
    std::int32_t nextExp() const;
    bool checkCanLevelUp() const;
    // Spends the current level's experience and rises one level; nothing at the top level.
    void levelUp();
    // Whether the title opens the agency's work contracts.
    bool canWork() const;

    // Gives the stories the heroine's and the assistant's names. The record keeps them as typed; the
    // stories get a form that their mark-up shows as plain text.
    void insertName() const;

    // The held task of an id, or none.
    runtime::core::Ref<TaskVo> task(std::int32_t taskId) const;
    // Stores the task under its id, replacing any held record of that id.
    void putTask(const runtime::core::Ref<TaskVo>& record);
    // The held task of an id, first entering a new one (neither unlocked nor complete) when none is.
    runtime::core::Ref<TaskVo> enterTask(std::int32_t taskId);
    void removeTask(std::int32_t taskId);

    // Makes the card the poster, whose bonus the grading and the worker apply; a speed card shortens
    // the worker's period at once.
    void setPoster(const runtime::core::Ref<CardVo>& card);
    runtime::core::Ref<CardVo> card(std::int32_t cardId) const;
    void putCard(const runtime::core::Ref<CardVo>& record);
    std::int32_t cardCount() const;

    bool ownsCloth(std::int32_t clothId) const;
    // Owns the garment from `time` on.
    void giveCloth(std::int32_t clothId, std::int32_t time);

    BOOST_DESCRIBE_CLASS(MasterVo, (common::utils::QoObject),
        (randomkey, r_money1, r_money2, level, r_exp, r_ml, titleLevel, curCard, worker, workerTask, flag, spFlag,
            guide, startTime, name, jlname, setting_bgm, setting_sound, id, storyRead, weekWordType, weekWordDay, tasks,
            clothes, clothesTime, cards),
        (), ())

private:
    // The masked fields wrap around in 32 bits, as the stored form always has.
    std::int32_t mask(std::int32_t value) const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(randomkey));
    }
    std::int32_t unmask(std::int32_t stored) const
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(stored) - static_cast<std::uint32_t>(randomkey));
    }
};

} // namespace mirel::element
