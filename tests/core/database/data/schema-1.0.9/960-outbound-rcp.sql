-- The production-line tables: the recipes a line's control system takes
-- from the program. One row per exported recipe (OUTBOUND_RCP) and one per
-- recipe line (OUTBOUND_RCP_RAW); exporting a recipe again replaces its rows.
create table OUTBOUND_RCP (
  RCP_ID integer not null primary key,
  RCP_DATE timestamp,
  RCP_NUM varchar(16),
  PROD_ID varchar(64),
  PROD_NAME varchar(255),
  TOTAL_WEIGHT double precision
);
create table OUTBOUND_RCP_RAW (
  RCP_ID integer not null references OUTBOUND_RCP (RCP_ID) on delete cascade,
  RAW_ID integer,
  RAW_GUID char(36),
  RAW_PCT double precision,
  RAW_NAME varchar(255),
  OVER100 smallint
);
create index IX_OUTBOUND_RCP_RAW_RCP on OUTBOUND_RCP_RAW (RCP_ID);
