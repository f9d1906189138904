#pragma once
// Where the process reads its local time zone. Without TZ in the
// environment the C library asks the system file of the zone again at
// every conversion of a local time (a stat of /etc/localtime for each
// QDateTime made from a date and a time): a list of ten thousand recipes
// made twenty thousand of them. With TZ naming that same file the zone is
// read once and the local time stays what it was.

// Names the system's zone file in TZ when TZ is not set; once, at the start
// of the process, before any thread runs. A TZ the user set stays.
void ReadLocalTimeZoneOnce();
