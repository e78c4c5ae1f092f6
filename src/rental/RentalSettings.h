#pragma once
// The settings the charges and due times are worked out from: band prices and
// category codes (dialog 812), the three special offers, the return deadline
// and the default rental period.

namespace ct {

struct Shop;
class Ui;

constexpr int kPresetCategoriesCommand = 1007;
constexpr int kTwoFilmOfferCommand = 1049;
constexpr int kChargeBandsCommand = 1053;
constexpr int kAllFilmsOfferCommand = 1056;  // toolbar only
constexpr int kReturnTimeCommand = 1057;
constexpr int kDefaultRentalPeriodCommand = 1071;
constexpr int kThreeFilmOfferCommand = 1099;

void EditChargeBands(Shop& shop, Ui& ui);
void EditCategoryCodes(Shop& shop, Ui& ui);

void SetTwoFilmOffer(Shop& shop, Ui& ui);
void SetThreeFilmOffer(Shop& shop, Ui& ui);
void SetAllFilmsOffer(Shop& shop, Ui& ui);

void SetReturnDeadline(Shop& shop, Ui& ui);

void SetDefaultRentalPeriod(Shop& shop, Ui& ui);

}  // namespace ct
