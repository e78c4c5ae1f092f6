#pragma once
// The only source of the time of day. The window reads the system clock; scripts
// and tests set the time themselves.

namespace ct {

struct ClockReading {
  int year = 0;
  int month = 0;      // 1..12
  int day = 0;        // 1..31
  int dayOfWeek = 0;  // 0 = Sunday .. 6 = Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// Day of the week of a Gregorian date, 0 = Sunday.
int DayOfWeek(int day, int month, int year);

// A reading for a given local date and time, with its weekday filled in.
ClockReading MakeReading(int day, int month, int year, int hour, int minute, int second = 0);

class Clock {
 public:
  virtual ~Clock() = default;
  virtual ClockReading Now() const = 0;
};

class SystemClock final : public Clock {
 public:
  ClockReading Now() const override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(ClockReading reading = MakeReading(1, 1, 2000, 0, 0)) : reading_(reading) {}
  void Set(ClockReading reading) { reading_ = reading; }
  ClockReading Now() const override { return reading_; }

 private:
  ClockReading reading_;
};

}  // namespace ct
