-- Reference dictionaries: units of measure with their conversion
-- coefficients, animal kinds and the kinds of each user, nutrient groups
-- and nutrients, alternative nutrient groups, guaranteed nutrient lists and
-- currencies.
--
-- Texts that users see are kept per language in <TABLE>_LNG tables. The
-- views V_<TABLE> show them in the connection's data language, else in its
-- default data language, else in the base language 1, and are writable:
-- a text written through a view is stored for the data language.

set term ^ ;
create function F_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DATA_LANG_ID') as integer), 1);
end^
create function F_DEFAULT_DATA_LANG_ID returns integer as
begin
  return coalesce(cast(rdb$get_context('USER_SESSION', 'DEFAULT_DATA_LANG_ID') as integer), 1);
end^
set term ; ^

-- Units of measure. MEASURE_TYPE: 0 unknown, 1 absolute (amounts), 2
-- relative (contents per mass). A coefficient k of (A, B) converts a value
-- in A into B (value x k). Each pair is stored once, in one direction.
create table MEA_DICT (
  MEASURE_ID ID primary key,
  MEASURE_TYPE smallint default 0 not null,
  ROUND_DIGITS smallint default 2 not null,
  GUID char(36),
  constraint CHK_MEA_DICT_TYPE check (MEASURE_TYPE in (0, 1, 2))
);
create table MEA_DICT_LNG (
  MEASURE_ID ID references MEA_DICT (MEASURE_ID) on delete cascade,
  LANG_ID ID,
  MEASURE_NAME varchar(64),
  MEASURE_NAME_RPT varchar(64),
  constraint PK_MEA_DICT_LNG primary key (MEASURE_ID, LANG_ID)
);
create view V_MEA_DICT (MEASURE_ID, MEASURE_NAME, MEASURE_NAME_RPT, MEASURE_TYPE, ROUND_DIGITS, GUID) as
  select m.MEASURE_ID, coalesce(l.MEASURE_NAME, d.MEASURE_NAME, b.MEASURE_NAME),
    coalesce(l.MEASURE_NAME_RPT, d.MEASURE_NAME_RPT, b.MEASURE_NAME_RPT), m.MEASURE_TYPE, m.ROUND_DIGITS, m.GUID
  from MEA_DICT m
  left join MEA_DICT_LNG l on l.MEASURE_ID = m.MEASURE_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join MEA_DICT_LNG d on d.MEASURE_ID = m.MEASURE_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join MEA_DICT_LNG b on b.MEASURE_ID = m.MEASURE_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_MEA_DICT_BI for V_MEA_DICT before insert as
begin
  insert into MEA_DICT (MEASURE_ID, MEASURE_TYPE, ROUND_DIGITS, GUID)
    values (new.MEASURE_ID, coalesce(new.MEASURE_TYPE, 0), coalesce(new.ROUND_DIGITS, 2), new.GUID);
  insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
    values (new.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT);
end^
create trigger V_MEA_DICT_BU for V_MEA_DICT before update as
begin
  update MEA_DICT set MEASURE_TYPE = new.MEASURE_TYPE, ROUND_DIGITS = new.ROUND_DIGITS,
    GUID = new.GUID where MEASURE_ID = old.MEASURE_ID;
  if (new.MEASURE_NAME is distinct from old.MEASURE_NAME or new.MEASURE_NAME_RPT is distinct from old.MEASURE_NAME_RPT) then
    update or insert into MEA_DICT_LNG (MEASURE_ID, LANG_ID, MEASURE_NAME, MEASURE_NAME_RPT)
      values (old.MEASURE_ID, F_DATA_LANG_ID(), new.MEASURE_NAME, new.MEASURE_NAME_RPT) matching (MEASURE_ID, LANG_ID);
end^
create trigger V_MEA_DICT_BD for V_MEA_DICT before delete as
begin
  delete from MEA_DICT where MEASURE_ID = old.MEASURE_ID;
end^
set term ; ^

create table MEA_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);
create unique index UX_MEA_CONV_COEFFS_PAIR on MEA_CONV_COEFFS
  computed by (minvalue(MEASURE_ID_FROM, MEASURE_ID_TO) || '-' || maxvalue(MEASURE_ID_FROM, MEASURE_ID_TO));
create table MEA_TYPE_CONV_COEFFS (
  MEASURE_ID_FROM ID references MEA_DICT (MEASURE_ID) on delete cascade,
  MEASURE_ID_TO ID references MEA_DICT (MEASURE_ID) on delete cascade,
  CONV_COEFF double precision not null,
  constraint PK_MEA_TYPE_CONV_COEFFS primary key (MEASURE_ID_FROM, MEASURE_ID_TO),
  constraint CHK_MEA_TYPE_CONV_COEFFS_COEFF check (CONV_COEFF > 0),
  constraint CHK_MEA_TYPE_CONV_COEFFS_PAIR check (MEASURE_ID_FROM <> MEASURE_ID_TO)
);

-- Animal kinds: one tree below kind 1. ECONOMIC_TPL holds the economic
-- worksheet template of the kinds that have one (24, 25, 3 and 4).
create table BEAST (
  BST_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  LONG_NAME varchar(255),
  GUID char(36),
  ECONOMIC_TPL blob sub_type binary
);
create table BEAST_LNG (
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  LANG_ID ID,
  NAME varchar(100),
  constraint PK_BEAST_LNG primary key (BST_ID, LANG_ID)
);
create view V_BEAST (BST_ID, PARENT, SEQUENCE_ID, NAME, LONG_NAME, GUID, ECONOMIC_TPL) as
  select k.BST_ID, k.PARENT, k.SEQUENCE_ID, coalesce(l.NAME, d.NAME, b.NAME), k.LONG_NAME, k.GUID, k.ECONOMIC_TPL
  from BEAST k
  left join BEAST_LNG l on l.BST_ID = k.BST_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join BEAST_LNG d on d.BST_ID = k.BST_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join BEAST_LNG b on b.BST_ID = k.BST_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_BEAST_BI for V_BEAST before insert as
begin
  insert into BEAST (BST_ID, PARENT, SEQUENCE_ID, LONG_NAME, GUID, ECONOMIC_TPL)
    values (new.BST_ID, new.PARENT, new.SEQUENCE_ID, new.LONG_NAME, new.GUID, new.ECONOMIC_TPL);
  insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (new.BST_ID, F_DATA_LANG_ID(), new.NAME);
end^
create trigger V_BEAST_BU for V_BEAST before update as
begin
  update BEAST set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID, LONG_NAME = new.LONG_NAME,
    GUID = new.GUID, ECONOMIC_TPL = new.ECONOMIC_TPL where BST_ID = old.BST_ID;
  if (new.NAME is distinct from old.NAME) then
    update or insert into BEAST_LNG (BST_ID, LANG_ID, NAME) values (old.BST_ID, F_DATA_LANG_ID(), new.NAME)
      matching (BST_ID, LANG_ID);
end^
create trigger V_BEAST_BD for V_BEAST before delete as
begin
  delete from BEAST where BST_ID = old.BST_ID;
end^

-- The tree below a kind, each kind before its children, children in their
-- order. LVL is the depth of the kind asked for, and a broken tree cannot make
-- the recursion run away.
create procedure SP_SEL_BEAST_GROUPS (ROOT_ID integer, LVL integer)
returns (BST_ID integer, PARENT integer, SEQUENCE_ID integer, NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select BST_ID, PARENT, SEQUENCE_ID, NAME from V_BEAST where BST_ID = :ROOT_ID
    into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
    suspend;
  if (LVL < 100) then
    for select BST_ID from BEAST where PARENT = :ROOT_ID and BST_ID <> :ROOT_ID order by SEQUENCE_ID, BST_ID
      into :CHILD_ID do
      for select BST_ID, PARENT, SEQUENCE_ID, NAME from SP_SEL_BEAST_GROUPS(:CHILD_ID, :LVL + 1)
        into :BST_ID, :PARENT, :SEQUENCE_ID, :NAME do
        suspend;
end^
set term ; ^

-- The animal kinds assigned to each program user or group.
create table USER_BEASTS (
  USER_ID ID references USERS (USER_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_USER_BEASTS primary key (USER_ID, BST_ID)
);

-- Nutrient groups: one tree below group 1.
create table QLT_GROUPS (
  QLT_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_GROUPS_LNG (
  QLT_GROUP_ID ID references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  LANG_ID ID,
  QLT_GROUP_NAME varchar(100),
  constraint PK_QLT_GROUPS_LNG primary key (QLT_GROUP_ID, LANG_ID)
);
create view V_QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME, GUID) as
  select g.QLT_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.QLT_GROUP_NAME, d.QLT_GROUP_NAME, b.QLT_GROUP_NAME), g.GUID
  from QLT_GROUPS g
  left join QLT_GROUPS_LNG l on l.QLT_GROUP_ID = g.QLT_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_GROUPS_LNG d on d.QLT_GROUP_ID = g.QLT_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_GROUPS_LNG b on b.QLT_GROUP_ID = g.QLT_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_GROUPS_BI for V_QLT_GROUPS before insert as
begin
  insert into QLT_GROUPS (QLT_GROUP_ID, PARENT, SEQUENCE_ID, GUID)
    values (new.QLT_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.GUID);
  insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
    values (new.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME);
end^
create trigger V_QLT_GROUPS_BU for V_QLT_GROUPS before update as
begin
  update QLT_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID,
    GUID = new.GUID where QLT_GROUP_ID = old.QLT_GROUP_ID;
  if (new.QLT_GROUP_NAME is distinct from old.QLT_GROUP_NAME) then
    update or insert into QLT_GROUPS_LNG (QLT_GROUP_ID, LANG_ID, QLT_GROUP_NAME)
      values (old.QLT_GROUP_ID, F_DATA_LANG_ID(), new.QLT_GROUP_NAME) matching (QLT_GROUP_ID, LANG_ID);
end^
create trigger V_QLT_GROUPS_BD for V_QLT_GROUPS before delete as
begin
  delete from QLT_GROUPS where QLT_GROUP_ID = old.QLT_GROUP_ID;
end^
create procedure SP_SEL_QLT_GROUPS (ROOT_ID integer, LVL integer)
returns (QLT_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, QLT_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from V_QLT_GROUPS where QLT_GROUP_ID = :ROOT_ID
    into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select QLT_GROUP_ID from QLT_GROUPS where PARENT = :ROOT_ID and QLT_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, QLT_GROUP_ID
      into :CHILD_ID do
      for select QLT_GROUP_ID, PARENT, SEQUENCE_ID, QLT_GROUP_NAME from SP_SEL_QLT_GROUPS(:CHILD_ID, :LVL + 1)
        into :QLT_GROUP_ID, :PARENT, :SEQUENCE_ID, :QLT_GROUP_NAME do
        suspend;
end^
set term ; ^

-- Nutrients (quality indicators). Every value of a nutrient is stored in
-- its base unit MEASURE_ID, while RACION_MEASURE_ID and PREMIX_MEASURE_ID are the
-- units of rations and premixes (0 or null: the base unit). A name is
-- unique within its language.
create table QLT_DICT (
  QLT_ID ID primary key,
  MEASURE_ID ID references MEA_DICT (MEASURE_ID),
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID),
  SEQUENCE_ID INT_WNULL,
  EXTERNAL_ID varchar(64),
  IS_TRACE_ELEMENT smallint default 0 not null,
  ROUND_DIGITS_MF smallint default 2 not null,
  ROUND_DIGITS_RACION smallint default 2 not null,
  ROUND_DIGITS_PRMX smallint default 2 not null,
  RACION_MEASURE_ID INT_WNULL,
  PREMIX_MEASURE_ID INT_WNULL,
  GUID char(36)
);
create table QLT_DICT_LNG (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  LANG_ID ID,
  QLT_NAME varchar(150),
  QLT_SHORT_NAME varchar(64),
  QLT_NAME_RPT varchar(150),
  QLT_SHORT_NAME_RPT varchar(64),
  constraint PK_QLT_DICT_LNG primary key (QLT_ID, LANG_ID)
);
create unique index UX_QLT_DICT_LNG_NAME on QLT_DICT_LNG (LANG_ID, QLT_NAME);
create view V_QLT_DICT (QLT_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT, MEASURE_ID, EXTERNAL_ID,
    QLT_GROUP_ID, SEQUENCE_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX,
    RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) as
  select q.QLT_ID, coalesce(l.QLT_NAME, d.QLT_NAME, b.QLT_NAME), coalesce(l.QLT_SHORT_NAME, d.QLT_SHORT_NAME, b.QLT_SHORT_NAME),
    coalesce(l.QLT_NAME_RPT, d.QLT_NAME_RPT, b.QLT_NAME_RPT), coalesce(l.QLT_SHORT_NAME_RPT, d.QLT_SHORT_NAME_RPT, b.QLT_SHORT_NAME_RPT),
    q.MEASURE_ID, q.EXTERNAL_ID, q.QLT_GROUP_ID, q.SEQUENCE_ID, q.IS_TRACE_ELEMENT, q.ROUND_DIGITS_MF,
    q.ROUND_DIGITS_RACION, q.ROUND_DIGITS_PRMX, q.RACION_MEASURE_ID, q.PREMIX_MEASURE_ID, q.GUID
  from QLT_DICT q
  left join QLT_DICT_LNG l on l.QLT_ID = q.QLT_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join QLT_DICT_LNG d on d.QLT_ID = q.QLT_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join QLT_DICT_LNG b on b.QLT_ID = q.QLT_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_QLT_DICT_BI for V_QLT_DICT before insert as
begin
  insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, EXTERNAL_ID, IS_TRACE_ELEMENT, ROUND_DIGITS_MF,
      ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID)
    values (new.QLT_ID, new.MEASURE_ID, new.QLT_GROUP_ID, new.SEQUENCE_ID, new.EXTERNAL_ID,
      coalesce(new.IS_TRACE_ELEMENT, 0), coalesce(new.ROUND_DIGITS_MF, 2), coalesce(new.ROUND_DIGITS_RACION, 2),
      coalesce(new.ROUND_DIGITS_PRMX, 2), new.RACION_MEASURE_ID, new.PREMIX_MEASURE_ID, new.GUID);
  insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
    values (new.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT);
end^
create trigger V_QLT_DICT_BU for V_QLT_DICT before update as
begin
  update QLT_DICT set MEASURE_ID = new.MEASURE_ID, QLT_GROUP_ID = new.QLT_GROUP_ID,
    SEQUENCE_ID = new.SEQUENCE_ID, EXTERNAL_ID = new.EXTERNAL_ID, IS_TRACE_ELEMENT = coalesce(new.IS_TRACE_ELEMENT, 0),
    ROUND_DIGITS_MF = coalesce(new.ROUND_DIGITS_MF, 2), ROUND_DIGITS_RACION = coalesce(new.ROUND_DIGITS_RACION, 2),
    ROUND_DIGITS_PRMX = coalesce(new.ROUND_DIGITS_PRMX, 2), RACION_MEASURE_ID = new.RACION_MEASURE_ID,
    PREMIX_MEASURE_ID = new.PREMIX_MEASURE_ID, GUID = new.GUID
    where QLT_ID = old.QLT_ID;
  if (new.QLT_NAME is distinct from old.QLT_NAME or new.QLT_SHORT_NAME is distinct from old.QLT_SHORT_NAME or
      new.QLT_NAME_RPT is distinct from old.QLT_NAME_RPT or new.QLT_SHORT_NAME_RPT is distinct from old.QLT_SHORT_NAME_RPT) then
    update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME, QLT_NAME_RPT, QLT_SHORT_NAME_RPT)
      values (old.QLT_ID, F_DATA_LANG_ID(), new.QLT_NAME, new.QLT_SHORT_NAME, new.QLT_NAME_RPT, new.QLT_SHORT_NAME_RPT)
      matching (QLT_ID, LANG_ID);
end^
create trigger V_QLT_DICT_BD for V_QLT_DICT before delete as
begin
  delete from QLT_DICT where QLT_ID = old.QLT_ID;
end^
set term ; ^

-- The animal kinds a nutrient applies to (none: every kind).
create table QLT_BEAST (
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_QLT_BEAST primary key (QLT_ID, BST_ID)
);

-- Alternative nutrient groups: named sets of nutrients, filed in a tree of
-- folders below folder 1. Set names are unique.
create table ALT_QLT_GROUPS_TREE (
  AQGT_ID ID primary key,
  AQGT_PARENT_ID INT_WNULL,
  AQGT_NAME varchar(150) not null
);
create view V_ALT_QLT_GROUPS_TREE (AQGT_ID, AQGT_PARENT_ID, AQGT_NAME) as
  select AQGT_ID, AQGT_PARENT_ID, AQGT_NAME from ALT_QLT_GROUPS_TREE;
create table ALT_QLT_GROUPS_DCT (
  AQG_ID ID primary key,
  AQGT_ID INT_WNULL,
  AQG_NAME varchar(150) not null,
  constraint UQ_ALT_QLT_GROUPS_DCT_NAME unique (AQG_NAME)
);
create view V_ALT_QLT_GROUPS_DCT (AQG_ID, AQGT_ID, AQG_NAME) as
  select AQG_ID, AQGT_ID, AQG_NAME from ALT_QLT_GROUPS_DCT;
create table ALT_QLT_GROUPS_DCT_ITEMS (
  AQG_ID ID references ALT_QLT_GROUPS_DCT (AQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  constraint PK_ALT_QLT_GROUPS_DCT_ITEMS primary key (AQG_ID, QLT_ID)
);

-- Guaranteed nutrient lists of products: IS_ADDITIONAL_QLT 0 for the
-- guaranteed part, 1 for the additional part.
create table GUARANTED_QLT_GROUPS (
  GQG_ID ID primary key,
  GQG_NAME varchar(150) not null
);
create table GUARANTED_QLT_LIST (
  GQG_ID ID references GUARANTED_QLT_GROUPS (GQG_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  IS_ADDITIONAL_QLT smallint default 0 not null,
  constraint PK_GUARANTED_QLT_LIST primary key (GQG_ID, QLT_ID),
  constraint CHK_GUARANTED_QLT_LIST_ADD check (IS_ADDITIONAL_QLT in (0, 1))
);

-- Currencies: EXCHANGE_RATE is the value of one unit in the primary
-- currency 1.
create table CURRENCY_DCT (
  CURRENCY_ID ID primary key,
  CURRENCY_NAME varchar(64) not null,
  CURRENCY_SHORT_NAME varchar(16),
  EXCHANGE_RATE double precision default 1 not null,
  constraint CHK_CURRENCY_DCT_RATE check (EXCHANGE_RATE > 0)
);
