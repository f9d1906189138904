-- The technology of the mill: its production lines as schemas (one text a
-- schema, one schema active), how each recipe lies on a line, and the
-- dosing-unit and mixer models the lines are built of.
create generator TECH_SCHEMA_GEN;
create generator RCP_TECH_SCHEMA_GEN;
create generator LIB_TOOLS_DOZ_ALLOWED_RAW_GEN;

-- DATA: the schema text, Windows-1251 lines ended by CR LF, kept byte for
-- byte as the program wrote it (a binary blob, so that no character set
-- conversion touches it).
create table TECH_SCHEMA (
  TECH_SCHEMA_ID ID primary key,
  NAME varchar(32) not null,
  DATA blob sub_type 0,
  CDATE timestamp default current_timestamp,
  IS_ACTIVE smallint default 0 not null,
  constraint UQ_TECH_SCHEMA_NAME unique (NAME),
  constraint CHK_TECH_SCHEMA_ACTIVE check (IS_ACTIVE in (0, 1))
);
-- At most one active schema: the active row indexes 1, every other none.
create unique index UX_TECH_SCHEMA_ACTIVE on TECH_SCHEMA computed by (iif(IS_ACTIVE = 1, 1, null));

-- One row a recipe and schema: the bunker loading and the cycle parameters.
create table RCP_TECH_SCHEMA (
  RCP_TECH_SCHEMA_ID ID primary key,
  TECH_SCHEMA_ID ID references TECH_SCHEMA (TECH_SCHEMA_ID) on delete cascade,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DATA blob sub_type 0,
  TECH_PARAMS blob sub_type 0,
  constraint UQ_RCP_TECH_SCHEMA unique (RCP_ID, TECH_SCHEMA_ID)
);

create table LIB_TYPE_DOZATOR (
  DOZATOR_TYPE_ID ID primary key,
  PARENT INT_WNULL references LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID),
  SEQUENCE_ID INT_WNULL,
  DESCRIPTION varchar(64)
);
create table LIB_TYPE_MIXER (
  MIXER_TYPE_ID ID primary key,
  PARENT INT_WNULL references LIB_TYPE_MIXER (MIXER_TYPE_ID),
  SEQUENCE_ID INT_WNULL,
  DESCRIPTION varchar(64)
);
create table LIB_TOOLS_DOZATOR (
  DOZATOR_ID ID primary key,
  NAME varchar(32) not null,
  DOZ_MIN double precision default 0,
  DOZ_MAX double precision default 0,
  ERROR_PRODUCTIVITY double precision default 0,
  DOZATOR_TYPE_ID ID references LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID),
  constraint CHK_LIB_TOOLS_DOZATOR_LIMITS check (DOZ_MIN >= 0 and DOZ_MAX >= DOZ_MIN and ERROR_PRODUCTIVITY >= 0)
);
create table LIB_TOOLS_MIXER (
  MIXER_ID ID primary key,
  NAME varchar(16) not null,
  UNIFORMITY_MIXING double precision default 0,
  CAPACITY integer default 0,
  MIXER_TYPE_ID ID references LIB_TYPE_MIXER (MIXER_TYPE_ID),
  constraint CHK_LIB_TOOLS_MIXER_VALUES check (UNIFORMITY_MIXING between 0 and 1 and CAPACITY >= 0)
);
create table LIB_TOOLS_DOZATOR_ALLOWED_RAW (
  ROW_ID ID primary key,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  DOZATOR_ID ID references LIB_TOOLS_DOZATOR (DOZATOR_ID) on delete cascade
);

set term ^ ;
create trigger RCP_TECH_SCHEMA_BI for RCP_TECH_SCHEMA active before insert position 0 as
begin
  if (new.RCP_TECH_SCHEMA_ID is null) then
    new.RCP_TECH_SCHEMA_ID = gen_id(RCP_TECH_SCHEMA_GEN, 1);
end^
set term ; ^

-- The kinds of dosing units and mixers: their ids are the types of the
-- schema's elements.
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (1, null, 1, 'Виды дозаторов') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (2, 1, 1, 'Объемный дозатор непрерывного действия') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (3, 1, 2, 'Порционный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (4, 1, 3, 'Однокомпонентный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (5, 1, 4, 'Многокомпонентный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (6, 1, 5, 'Ленточный весовой дозатор') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (7, 1, 6, 'Стабилизаторы') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_DOZATOR (DOZATOR_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (8, 1, 7, 'Дозатор жидких компонентов') matching (DOZATOR_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (1, null, 1, 'Виды смесителей') matching (MIXER_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (2, 1, 1, 'Смеситель непрерывного действия') matching (MIXER_TYPE_ID);
update or insert into LIB_TYPE_MIXER (MIXER_TYPE_ID, PARENT, SEQUENCE_ID, DESCRIPTION) values (3, 1, 2, 'Смеситель периодического действия') matching (MIXER_TYPE_ID);

-- The models of the demo mill's line (kilograms, percent, fractions).
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (1, 'ДП-1', 0, 100, 3, 2) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (2, 'ДВМ-2000', 20, 2000, 0.5, 5) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (3, 'ДВК-200', 1, 200, 0.3, 4) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (4, 'ДЖ-100', 1, 100, 1, 8) matching (DOZATOR_ID);
update or insert into LIB_TOOLS_DOZATOR (DOZATOR_ID, NAME, DOZ_MIN, DOZ_MAX, ERROR_PRODUCTIVITY, DOZATOR_TYPE_ID) values (5, 'ДВП-50', 0.05, 50, 0.2, 3) matching (DOZATOR_ID);
set generator LIB_TOOLS_DOZATOR_GEN to 5;
update or insert into LIB_TOOLS_MIXER (MIXER_ID, NAME, UNIFORMITY_MIXING, CAPACITY, MIXER_TYPE_ID) values (1, 'А9-ДСГ-01', 0.9, 100, 3) matching (MIXER_ID);
update or insert into LIB_TOOLS_MIXER (MIXER_ID, NAME, UNIFORMITY_MIXING, CAPACITY, MIXER_TYPE_ID) values (2, 'СГК-2000', 0.95, 2000, 3) matching (MIXER_ID);
set generator LIB_TOOLS_MIXER_GEN to 2;
