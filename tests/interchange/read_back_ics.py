"""Reads an export with Debian's python3-icalendar, an independent parser, and checks what the
sample schedules Hoops.vks, Events.vks and Calls.vks must have become."""
import datetime
import sys

import icalendar


def categories(event):
    found = event.get("CATEGORIES")
    if found is None:
        return []
    found = found if isinstance(found, list) else [found]
    return [str(c) for item in found for c in getattr(item, "cats", [item])]


def main(path):
    with open(path, "rb") as f:
        calendar = icalendar.Calendar.from_ical(f.read())
    assert str(calendar["VERSION"]) == "2.0"
    events = {}
    uids = set()
    for event in calendar.walk("VEVENT"):
        uids.add(str(event["UID"]))
        events.setdefault(str(event["SUMMARY"]), []).append(event)
    count = sum(len(e) for e in events.values())
    # Active entries: Hoops 6 (one is inactive), Events 6, Calls 3.
    assert count == 15, count
    assert len(uids) == 15, uids

    (leap,) = events["Leap day party"]
    assert leap.decoded("DTSTART") == datetime.datetime(2004, 2, 29, 21, 0)
    assert leap.decoded("DTSTART").tzinfo is None
    rule = leap["RRULE"]
    assert rule["FREQ"] == ["YEARLY"] and rule["BYMONTH"] == [2] and rule["BYMONTHDAY"] == [29], rule

    (rent,) = events["Rent due"]
    assert rent.decoded("DTSTART") == datetime.date(2010, 1, 31)
    assert rent["RRULE"]["FREQ"] == ["MONTHLY"] and rent["RRULE"]["BYMONTHDAY"] == [31]

    (cafe,) = events["Caf\u00e9 night \u20ac 5"]
    assert categories(cafe) == ["Music", "Outdoor"], categories(cafe)
    assert cafe["RRULE"]["FREQ"] == ["WEEKLY"]
    assert str(cafe["DESCRIPTION"]) == "Concerts and dates"

    (game,) = events["Miami at Dallas"]
    assert game.decoded("DTSTART") == datetime.datetime(2026, 11, 3, 19, 30)
    assert categories(game) == ["Home"]
    assert "RRULE" not in game

    (call,) = events["Denver: called re: his order"]
    assert categories(call) == ["Urgent"]
    assert "Boston at unknown" not in events  # the inactive entry
    print("read back", count, "events")


if __name__ == "__main__":
    main(sys.argv[1])
