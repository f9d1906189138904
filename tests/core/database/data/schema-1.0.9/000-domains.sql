-- Domains and exceptions shared by every subsystem.
create domain ID as integer not null;
create domain INT_WNULL as integer;
create exception E_VITALINFO_DELETING 'E_VITALINFO_DELETING: this object is needed by the program and cannot be deleted';

-- Firebird has no DUAL: a one-row table of that name.
create table DUAL (DUMMY integer);
insert into DUAL (DUMMY) values (1);
