#pragma once

#include <string>
#include <string_view>

namespace QN {

/// A balance of gold, tickets or money. Only its text form is saved.
class PlayerMoney {
public:
    /// From the saved text form; an empty one is 0. Throws `std::invalid_argument` when it is malformed.
    explicit PlayerMoney(std::string_view mmdata = "");

    void AddMoney(int amount);
    void WithdrawMoney(int amount);
    bool HasEnoughMoney(int amount) const { return money_ >= amount; }
    int GetMoney() const { return money_; }
    int GetMax() const { return max_; }
    void SetMax(int ticketsMax) { max_ = ticketsMax; }

    std::string TextForm() const;
    std::string ToString() const { return std::to_string(money_); }

private:
    int money_;
    int max_ = 20;
};

/// The career's XP. Only its text form is saved.
class PlayerXP {
public:
    /// From the saved text form; an empty one is 0. Throws `std::invalid_argument` when it is malformed.
    explicit PlayerXP(std::string_view xxxxdat = "");

    void AddXP(int amount);
    bool HasEnoughXP(int amount) const { return xp_ >= amount; }
    int GetXP() const { return xp_; }
    /// The career has no levels yet.
    static int GetLevelFromXP(int /*xp*/) { return 1; }

    std::string TextForm() const;
    std::string ToString() const { return std::to_string(xp_); }

private:
    int xp_;
};

}  // namespace QN
