#pragma once
// Rows the cases work on, written into the fresh database before the program starts.

namespace e2e {

class TestDatabase;

// Three rows in each register (locations, departments, categories, services, frequency
// types, facilities, staff), each row different in every field.
void seedRegisters(TestDatabase& db);

// Thirty locations, "Block 1" to "Block 30", keys 1 to 30: more than a record list shows.
void seedThirtyLocations(TestDatabase& db);

// Two users besides root, with root's password: "clerk" holds Setup, Department, Staff and SMS;
// "manager" holds every menu caption.
void seedUsers(TestDatabase& db);

// An activity of the first facility ("Water Pump") on the daily rule, not yet due.
void seedActivity(TestDatabase& db);

// A facility with an activity whose rule falls due tomorrow: the due list opens at log-in.
void seedDueActivity(TestDatabase& db);

}  // namespace e2e
