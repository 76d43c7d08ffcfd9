// The calendar screen's neighbours that live in later subsystems (the month reward bar and the day banner of
// the events and meta features, the advertising banner), behind one seam so the screen's show, paging and
// selection hold whatever of them is present.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Seam.h"
#include "game/CalendarMonths.h"
#include "lang/DateTime.h"

class DateObjectController;
class InertCalendarNeighbours;

class CalendarNeighbours : public engine::Seam<CalendarNeighbours, InertCalendarNeighbours> {
 public:
  static constexpr std::string_view kSeamName = "CalendarNeighbours";

  virtual ~CalendarNeighbours() = default;

  // The month reward bar, built under `slot` (a band of the screen's width).
  virtual void BuildProgressBar(engine::GameObject& slot) = 0;
  virtual void InitProgressBarPoints() = 0;
  virtual void InitProgressBar(lang::DateTime monthDate) = 0;
  virtual void ResetProgressBar() = 0;
  virtual void UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate) = 0;

  // Builds the banner of the selected day under `slot` (a band of the screen's width); its play controls
  // call `startSelectedDateLevel`, a past day's only after a watched video.
  virtual void BuildLevelBanner(engine::GameObject& slot, std::function<void()> startSelectedDateLevel) = 0;
  virtual void UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                                     const MonthParameters& monthParameters) = 0;

  virtual void ShowBannerIfPermitted(std::string_view placement, float delay) = 0;
};

// Stand-ins that log each call: no reward bar and no advertising banner; the day banner is a plain play
// button for today only, as a past day needs a video.
class InertCalendarNeighbours : public CalendarNeighbours {
 public:
  void BuildProgressBar(engine::GameObject& slot) override;
  void InitProgressBarPoints() override;
  void InitProgressBar(lang::DateTime monthDate) override;
  void ResetProgressBar() override;
  void UpdateProgressBar(int collectedCandiesThisMonth, lang::DateTime monthDate) override;
  void BuildLevelBanner(engine::GameObject& slot, std::function<void()> startSelectedDateLevel) override;
  void UpdateLevelBannerView(const DateObjectController& selectedLevelDate,
                             const MonthParameters& monthParameters) override;
  void ShowBannerIfPermitted(std::string_view placement, float delay) override;

 private:
  engine::Handle<engine::GameObject> play_;
};
