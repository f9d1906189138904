-- Feed programmes: the programme's header, its recipes in their order, its
-- raw list with the programme-wide limits in tonnes, and the programme's
-- own copy of the raws' nutrient values and nested ingredients (keyed by
-- the programme raw, FEED_PRG_RAW_LIST_ID, which the recipes' lines carry
-- as their storage id). What hangs on a programme raw goes with it.
create generator FEED_PRG_RCP_GEN;

alter table FEED_PRG_LIST
  add SEL INT_WNULL,
  add DESCRIPTION varchar(1024),
  add CLIENT_ID INT_WNULL,
  add ECONOMIC blob sub_type 0,
  add ECONOMIC_TYPE INT_WNULL,
  add FP_CMP_MODE INT_WNULL,
  add ENTERPRISE_ID INT_WNULL,
  add RAW_DISPLAY_MODE INT_WNULL,
  add APPLY_OVP_DATA_FOR_ALL_RCPS INT_WNULL,
  add LAST_EDITOR varchar(64),
  add GUID varchar(36),
  add BASED_ON INT_WNULL,
  add FEED_PRG_MDATE timestamp,
  add RSL_ID INT_WNULL;
create index IX_FEED_PRG_LIST_GROUP on FEED_PRG_LIST (FP_GROUP_ID);

alter table FEED_PRG_RCP
  add FP_RCP_ID INT_WNULL,
  add SEQUENCE_ID INT_WNULL;
create unique index UX_FEED_PRG_RCP_KEY on FEED_PRG_RCP (FP_RCP_ID);
create index IX_FEED_PRG_RCP_RCP on FEED_PRG_RCP (RCP_ID);

alter table FEED_PRG_RAW_LIST
  add RAW_MIN double precision,
  add RAW_MAX double precision,
  add PRICE_DELTA_MIN double precision,
  add PRICE_DELTA_MAX double precision,
  add SHADOW_PRICE double precision,
  add LIMIT_TYPE INT_WNULL;

create table FEED_PRG_RAW_QLT (
  FEED_PRG_RAW_LIST_ID ID references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  constraint PK_FEED_PRG_RAW_QLT primary key (FEED_PRG_RAW_LIST_ID, QLT_ID)
);
create table FEED_PRG_NESTED_INGRS (
  FEED_PRG_RAW_LIST_ID ID references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_FEED_PRG_NESTED_INGRS primary key (FEED_PRG_RAW_LIST_ID, NESTED_ING_ID)
);
alter table FEED_PRG_FMNT_AFF_RAW add constraint FK_FEED_PRG_FMNT_AFF_RAW_OWNER
  foreign key (FEED_PRG_RAW_LIST_ID) references FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID) on delete cascade;

set term ^ ;
-- The last editor of a programme is the program's user of the session (the
-- database user without one); the modification moment follows every change
-- unless the writer sets it (the exchange import keeps the package's).
-- The user's name is read by a statement of its own, so that the users'
-- tables do not depend on the trigger.
create trigger FEED_PRG_LIST_BIU for FEED_PRG_LIST active before insert or update position 0 as
  declare variable EDITOR varchar(64);
  declare variable USER_ID integer;
begin
  EDITOR = null;
  USER_ID = cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer);
  if (USER_ID is not null) then
  begin
    execute statement ('select first 1 USER_NAME from USERS where USER_ID = ?') (USER_ID) into :EDITOR;
    when any do
      EDITOR = null;
  end
  new.LAST_EDITOR = coalesce(EDITOR, current_user);
  if (inserting) then
    new.FEED_PRG_MDATE = coalesce(new.FEED_PRG_MDATE, current_timestamp);
  else if (new.FEED_PRG_MDATE is not distinct from old.FEED_PRG_MDATE) then
    new.FEED_PRG_MDATE = current_timestamp;
end^
set term ; ^
