-- The exchange packages: one row per finished export (EXPORT_LOG, keys from
-- EXPORT_LOG_GEN), and the GUIDs of objects in other installations'
-- packages mapped onto the GUIDs of the objects here (OBJECT_SYNONYMS:
-- written by an import that maps an incoming object onto another one, read
-- when the next package brings that GUID again). GUIDs as everywhere: 36
-- capital hexadecimal digits without braces.
create generator EXPORT_LOG_GEN;
create table EXPORT_LOG (
  LOG_ID ID primary key,
  EXPORT_TYPE varchar(32),
  EXPORT_DATETIME timestamp,
  FILENAME varchar(255),
  PB_USER varchar(64),
  WIN_USER varchar(256),
  MACHINE_NAME varchar(256)
);
create table OBJECT_SYNONYMS (
  EXTERNAL_GUID char(36) not null primary key,
  INTERNAL_GUID char(36)
);
