-- Price lists: a tree of folders (IS_GROUP 1) and lists below the root -1.
-- A list prices raw materials, one row per raw material, in the primary
-- currency (PRICE, per tonne) and in the row's currency (CURRENCY_PRICE),
-- and keeps its own copy of the raw's nutrient values, nested ingredients
-- and enzyme effects. Rows and their copies go with their list. A folder
-- that still holds lists, and a list that recipes use, cannot be deleted.
-- New keys are plain values of HOT_RAW_LISTS_GEN and HOT_RAW_LIST_GEN.
create table HOT_RAW_LISTS (
  HOT_RAW_LIST_ID ID primary key,
  PARENT INT_WNULL,
  LIST_NAME varchar(100),
  CLIENT_ID INT_WNULL,
  IS_GROUP smallint default 0 not null,
  SEQUENCE_ID INT_WNULL,
  IS_ACTIVE smallint default 0 not null,
  CREATION_DATE timestamp,
  GUID char(36),
  BASED_ON INT_WNULL,
  constraint FK_HOT_RAW_LISTS_PARENT foreign key (PARENT) references HOT_RAW_LISTS (HOT_RAW_LIST_ID),
  constraint FK_HOT_RAW_LISTS_CLIENT foreign key (CLIENT_ID) references CLIENTS_DICT (CLIENT_ID) on delete set null,
  constraint FK_HOT_RAW_LISTS_BASED_ON foreign key (BASED_ON) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
    on delete set null,
  constraint CHK_HOT_RAW_LISTS_FLAGS check (IS_GROUP in (0, 1) and IS_ACTIVE in (0, 1))
);
create index IX_HOT_RAW_LISTS_PARENT on HOT_RAW_LISTS (PARENT, SEQUENCE_ID);
alter table HOT_RAW_LISTS_ACL add constraint FK_HOT_RAW_LISTS_ACL_LIST foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID) on delete cascade;

-- The rows. M_DATE is the time of the last change of PRICE, CURRENCY_PRICE
-- or PRIORITY: a statement that changes one of them without writing M_DATE
-- itself gets the server's time.
create table HOT_RAW_LIST (
  HOT_RAW_ID ID primary key,
  HOT_RAW_LIST_ID ID,
  RAW_ID ID,
  PRICE double precision default 0,
  CURRENCY_PRICE double precision default 0,
  MANUAL_QLT_CALC smallint default 0,
  QLT_BY_DM smallint default 0,
  CURRENCY_ID INT_WNULL,
  PRIORITY smallint default 0,
  M_DATE timestamp,
  constraint FK_HOT_RAW_LIST_LIST foreign key (HOT_RAW_LIST_ID) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
    on delete cascade,
  constraint FK_HOT_RAW_LIST_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_LIST_CURRENCY foreign key (CURRENCY_ID) references CURRENCY_DCT (CURRENCY_ID),
  constraint CHK_HOT_RAW_LIST_PRICE check (PRICE >= 0 and CURRENCY_PRICE >= 0),
  constraint UQ_HOT_RAW_LIST_RAW unique (HOT_RAW_LIST_ID, RAW_ID)
);
create index IX_HOT_RAW_LIST_LIST on HOT_RAW_LIST (HOT_RAW_LIST_ID);
-- What the upgrade reports of a database whose list holds a raw twice.
create exception E_HOT_RAW_LIST_TWICE 'A price list holds a raw material twice';
set term ^ ;
create trigger HOT_RAW_LIST_BIU_M_DATE for HOT_RAW_LIST before insert or update as
begin
  if (inserting) then
  begin
    if (new.M_DATE is null) then
      new.M_DATE = current_timestamp;
  end
  else if ((new.PRICE is distinct from old.PRICE or new.CURRENCY_PRICE is distinct from old.CURRENCY_PRICE or
            new.PRIORITY is distinct from old.PRIORITY) and new.M_DATE is not distinct from old.M_DATE) then
    new.M_DATE = current_timestamp;
end^
set term ; ^

-- The rows' nutrient values (as in RAW_QLT) and nested ingredients (as in
-- RAW_NESTED_INGRS).
create table HOT_RAW_QLT (
  HOT_RAW_ID ID,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_HOT_RAW_QLT primary key (HOT_RAW_ID, QLT_ID),
  constraint FK_HOT_RAW_QLT_ROW foreign key (HOT_RAW_ID) references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_QLT_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade
);
create table HOT_RAW_NESTED_INGRS (
  HOT_RAW_ID ID,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_HOT_RAW_NESTED_INGRS primary key (HOT_RAW_ID, NESTED_ING_ID),
  constraint FK_HOT_RAW_NESTED_INGRS_ROW foreign key (HOT_RAW_ID) references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade,
  constraint FK_HOT_RAW_NESTED_INGRS_ING foreign key (NESTED_ING_ID) references RAW_DICT (RAW_ID) on delete cascade
);
-- The nutrients (QLT_ID) and additive raw materials (RAW_ID) that the
-- price-list reports with nutrient values print, one a row, the other
-- column empty. The print nutrient list rewrites the whole table.
create table HOT_RAW_BASE_QLT (
  QLT_ID integer,
  RAW_ID integer,
  constraint FK_HOT_RAW_BASE_QLT_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_HOT_RAW_BASE_QLT_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint CHK_HOT_RAW_BASE_QLT_ONE check ((QLT_ID is null and RAW_ID is not null) or (QLT_ID is not null and RAW_ID is null))
);
alter table HOT_RAW_FMNT_AFF_RAW add constraint FK_HOT_RAW_FMNT_AFF_RAW_ROW foreign key (FMNT_HOT_RAW_ID)
  references HOT_RAW_LIST (HOT_RAW_ID) on delete cascade;

-- A price list that recipes use cannot be deleted: the program reads the
-- names of these constraints from the refusal.
alter table RCPLIST add constraint FK_RCPLIST_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID);
alter table RCPREP add constraint FK_RCPREP_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID)
  references HOT_RAW_LISTS (HOT_RAW_LIST_ID);
