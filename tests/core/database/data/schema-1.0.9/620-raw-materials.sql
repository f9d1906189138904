-- Raw materials: the tree of raw groups, the raw materials with their names
-- per language and their feed properties, nutrient values, allowed animal
-- kinds, blocking and validation lists, categories and enzyme categories,
-- nested ingredients, enzyme effects (of dictionary raws and of their
-- copies in price lists, recipes and feed programmes) and dose-response
-- tensors (of dictionary raws and of recipe and programme lines).
--
-- Everything that belongs to a raw material goes with it: deleting the
-- RAW_DICT row removes its names, properties, values and sub-objects
-- through cascading keys. Rows below an enzyme-effect group row, a tensor
-- or a dose table go with it, so the program deletes only the row it names.

-- Raw groups: one tree below group 1.
create table RAW_GROUPS (
  RAW_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create table RAW_GROUPS_LNG (
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  LANG_ID ID,
  RAW_GROUP_NAME varchar(100),
  constraint PK_RAW_GROUPS_LNG primary key (RAW_GROUP_ID, LANG_ID)
);
create view V_RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME, GUID) as
  select g.RAW_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.RAW_GROUP_NAME, d.RAW_GROUP_NAME, b.RAW_GROUP_NAME), g.GUID
  from RAW_GROUPS g
  left join RAW_GROUPS_LNG l on l.RAW_GROUP_ID = g.RAW_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_GROUPS_LNG d on d.RAW_GROUP_ID = g.RAW_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_GROUPS_LNG b on b.RAW_GROUP_ID = g.RAW_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_GROUPS_BI for V_RAW_GROUPS before insert as
begin
  insert into RAW_GROUPS (RAW_GROUP_ID, PARENT, SEQUENCE_ID, GUID)
    values (new.RAW_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.GUID);
  insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME)
    values (new.RAW_GROUP_ID, F_DATA_LANG_ID(), new.RAW_GROUP_NAME);
end^
create trigger V_RAW_GROUPS_BU for V_RAW_GROUPS before update as
begin
  update RAW_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID,
    GUID = new.GUID where RAW_GROUP_ID = old.RAW_GROUP_ID;
  if (new.RAW_GROUP_NAME is distinct from old.RAW_GROUP_NAME) then
    update or insert into RAW_GROUPS_LNG (RAW_GROUP_ID, LANG_ID, RAW_GROUP_NAME)
      values (old.RAW_GROUP_ID, F_DATA_LANG_ID(), new.RAW_GROUP_NAME) matching (RAW_GROUP_ID, LANG_ID);
end^
create trigger V_RAW_GROUPS_BD for V_RAW_GROUPS before delete as
begin
  delete from RAW_GROUPS where RAW_GROUP_ID = old.RAW_GROUP_ID;
end^
-- The tree below a group, each group before its children, children in
-- their order, LVL keeps a broken tree from running away.
create procedure SP_SEL_RAW_GROUPS (ROOT_ID integer, LVL integer)
returns (RAW_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, RAW_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from V_RAW_GROUPS where RAW_GROUP_ID = :ROOT_ID
    into :RAW_GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select RAW_GROUP_ID from RAW_GROUPS where PARENT = :ROOT_ID and RAW_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, RAW_GROUP_ID
      into :CHILD_ID do
      for select RAW_GROUP_ID, PARENT, SEQUENCE_ID, RAW_GROUP_NAME from SP_SEL_RAW_GROUPS(:CHILD_ID, :LVL + 1)
        into :RAW_GROUP_ID, :PARENT, :SEQUENCE_ID, :RAW_GROUP_NAME do
        suspend;
end^
set term ; ^

-- Names of raw materials (and of products, which share the raw-material
-- keys) per language.
create table RAW_DICT_LNG (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  LANG_ID ID,
  RAW_NAME varchar(255),
  RAW_NAME_RPT varchar(255),
  constraint PK_RAW_DICT_LNG primary key (RAW_ID, LANG_ID)
);
create view V_RAW_DICT (RAW_ID, RAW_NAME, RAW_NAME_RPT, COMMENT, EXTERNAL_ID, GUID) as
  select r.RAW_ID, coalesce(l.RAW_NAME, d.RAW_NAME, b.RAW_NAME), coalesce(l.RAW_NAME_RPT, d.RAW_NAME_RPT, b.RAW_NAME_RPT),
    r.COMMENT, r.EXTERNAL_ID, r.GUID
  from RAW_DICT r
  left join RAW_DICT_LNG l on l.RAW_ID = r.RAW_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_DICT_LNG d on d.RAW_ID = r.RAW_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_DICT_LNG b on b.RAW_ID = r.RAW_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_DICT_BI for V_RAW_DICT before insert as
begin
  insert into RAW_DICT (RAW_ID, COMMENT, EXTERNAL_ID, GUID) values (new.RAW_ID, new.COMMENT, new.EXTERNAL_ID, new.GUID);
  insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT)
    values (new.RAW_ID, F_DATA_LANG_ID(), new.RAW_NAME, new.RAW_NAME_RPT);
end^
create trigger V_RAW_DICT_BU for V_RAW_DICT before update as
begin
  update RAW_DICT set COMMENT = new.COMMENT, EXTERNAL_ID = new.EXTERNAL_ID, GUID = new.GUID
    where RAW_ID = old.RAW_ID;
  if (new.RAW_NAME is distinct from old.RAW_NAME or new.RAW_NAME_RPT is distinct from old.RAW_NAME_RPT) then
    update or insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT)
      values (old.RAW_ID, F_DATA_LANG_ID(), new.RAW_NAME, new.RAW_NAME_RPT) matching (RAW_ID, LANG_ID);
end^
create trigger V_RAW_DICT_BD for V_RAW_DICT before delete as
begin
  delete from RAW_DICT where RAW_ID = old.RAW_ID;
end^
set term ; ^

-- The feed properties of a raw material. Flags are 0 or 1, COEFF_LOST 1
-- means no loss, PRIMARY_QLT_ID and FTL_ID null for none.
create table RAW_DICT_RAW (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID INT_WNULL references RAW_GROUPS (RAW_GROUP_ID),
  RAW_SEQUENCE_ID INT_WNULL,
  FEED_TYPE_ID INT_WNULL,
  CURRENCY_ID INT_WNULL,
  PRIMARY_QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete set null,
  DOZE double precision,
  PRMX_CONC double precision,
  COEFF_LOST double precision,
  ROUND_DIGITS INT_WNULL,
  IS_TARA smallint default 0,
  IS_FILLER smallint default 0,
  IS_FERMENT smallint default 0,
  IS_OUTER_DOZE smallint default 0,
  IS_PREMIX smallint default 0,
  IS_PREMIX_SOURCE smallint default 0,
  CREDIT_PCT double precision,
  MANUAL_QLT_CALC smallint default 0,
  QLT_BY_DM smallint default 0,
  FTL_ID INT_WNULL references FTU_TENSOR_LIST (FTL_ID) on delete set null
);
create index IX_RAW_DICT_RAW_GROUP on RAW_DICT_RAW (RAW_GROUP_ID);
create table RAW_DICT_RAW_LNG (
  RAW_ID ID references RAW_DICT_RAW (RAW_ID) on delete cascade,
  LANG_ID ID,
  RAW_SHORT_NAME varchar(100),
  RAW_SHORT_NAME_RPT varchar(100),
  constraint PK_RAW_DICT_RAW_LNG primary key (RAW_ID, LANG_ID)
);
create view V_RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE,
    PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE,
    CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) as
  select rr.RAW_ID, rr.RAW_GROUP_ID, rr.RAW_SEQUENCE_ID, rr.FEED_TYPE_ID, rr.CURRENCY_ID, rr.PRIMARY_QLT_ID, rr.DOZE,
    rr.PRMX_CONC, rr.COEFF_LOST, rr.ROUND_DIGITS, rr.IS_TARA, rr.IS_FILLER, rr.IS_FERMENT, rr.IS_OUTER_DOZE,
    rr.IS_PREMIX, rr.IS_PREMIX_SOURCE, rr.CREDIT_PCT, rr.MANUAL_QLT_CALC, rr.QLT_BY_DM, rr.FTL_ID,
    coalesce(l.RAW_SHORT_NAME, d.RAW_SHORT_NAME, b.RAW_SHORT_NAME),
    coalesce(l.RAW_SHORT_NAME_RPT, d.RAW_SHORT_NAME_RPT, b.RAW_SHORT_NAME_RPT)
  from RAW_DICT_RAW rr
  left join RAW_DICT_RAW_LNG l on l.RAW_ID = rr.RAW_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_DICT_RAW_LNG d on d.RAW_ID = rr.RAW_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_DICT_RAW_LNG b on b.RAW_ID = rr.RAW_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_DICT_RAW_BI for V_RAW_DICT_RAW before insert as
begin
  insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, PRIMARY_QLT_ID, DOZE,
      PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, IS_PREMIX_SOURCE,
      CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM, FTL_ID)
    values (new.RAW_ID, new.RAW_GROUP_ID, new.RAW_SEQUENCE_ID, new.FEED_TYPE_ID, new.CURRENCY_ID, new.PRIMARY_QLT_ID,
      new.DOZE, new.PRMX_CONC, new.COEFF_LOST, new.ROUND_DIGITS, coalesce(new.IS_TARA, 0), coalesce(new.IS_FILLER, 0),
      coalesce(new.IS_FERMENT, 0), coalesce(new.IS_OUTER_DOZE, 0), coalesce(new.IS_PREMIX, 0),
      coalesce(new.IS_PREMIX_SOURCE, 0), new.CREDIT_PCT, coalesce(new.MANUAL_QLT_CALC, 0), coalesce(new.QLT_BY_DM, 0),
      new.FTL_ID);
  insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT)
    values (new.RAW_ID, F_DATA_LANG_ID(), new.RAW_SHORT_NAME, new.RAW_SHORT_NAME_RPT);
end^
create trigger V_RAW_DICT_RAW_BU for V_RAW_DICT_RAW before update as
begin
  update RAW_DICT_RAW set RAW_GROUP_ID = new.RAW_GROUP_ID, RAW_SEQUENCE_ID = new.RAW_SEQUENCE_ID,
    FEED_TYPE_ID = new.FEED_TYPE_ID, CURRENCY_ID = new.CURRENCY_ID, PRIMARY_QLT_ID = new.PRIMARY_QLT_ID,
    DOZE = new.DOZE, PRMX_CONC = new.PRMX_CONC, COEFF_LOST = new.COEFF_LOST, ROUND_DIGITS = new.ROUND_DIGITS,
    IS_TARA = coalesce(new.IS_TARA, 0), IS_FILLER = coalesce(new.IS_FILLER, 0), IS_FERMENT = coalesce(new.IS_FERMENT, 0),
    IS_OUTER_DOZE = coalesce(new.IS_OUTER_DOZE, 0), IS_PREMIX = coalesce(new.IS_PREMIX, 0),
    IS_PREMIX_SOURCE = coalesce(new.IS_PREMIX_SOURCE, 0), CREDIT_PCT = new.CREDIT_PCT,
    MANUAL_QLT_CALC = coalesce(new.MANUAL_QLT_CALC, 0), QLT_BY_DM = coalesce(new.QLT_BY_DM, 0), FTL_ID = new.FTL_ID
    where RAW_ID = old.RAW_ID;
  if (new.RAW_SHORT_NAME is distinct from old.RAW_SHORT_NAME or
      new.RAW_SHORT_NAME_RPT is distinct from old.RAW_SHORT_NAME_RPT) then
    update or insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT)
      values (old.RAW_ID, F_DATA_LANG_ID(), new.RAW_SHORT_NAME, new.RAW_SHORT_NAME_RPT) matching (RAW_ID, LANG_ID);
end^
create trigger V_RAW_DICT_RAW_BD for V_RAW_DICT_RAW before delete as
begin
  delete from RAW_DICT_RAW where RAW_ID = old.RAW_ID;
end^
set term ; ^

-- The animal kinds a raw material is allowed for (none: every kind), the
-- blocked raw materials and those left out of nutrient validation.
create table RAW_BEAST (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint PK_RAW_BEAST primary key (RAW_ID, BST_ID)
);
create table RAW_BLOCKING_LIST (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade
);
create table EXCLUDE_RAW_FROM_VALIDATION (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade
);

-- Nutrient values: QLT_VAL as fed and VALUE_IN_DM on dry matter, both in the
-- nutrient's base unit, MEASURE_ID the unit they are shown and entered in.
create table RAW_QLT (
  RAW_ID ID,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_RAW_QLT primary key (RAW_ID, QLT_ID),
  constraint FK_RAW_QLT_FK_RAW_ID foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade,
  constraint FK_RAW_QLT_QLT_ID foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade
);

-- Raw categories (category 1 marks enzymes), read only, the categories and
-- enzyme categories of each raw material.
create table RAW_CATEGORIES (
  RAW_CATEGORY_ID ID primary key,
  constraint CHK_RAW_CATEGORIES_ID check (RAW_CATEGORY_ID between 0 and 255)
);
create table RAW_CATEGORIES_LNG (
  RAW_CATEGORY_ID ID references RAW_CATEGORIES (RAW_CATEGORY_ID) on delete cascade,
  LANG_ID ID,
  RAW_CATEGORY_NAME varchar(64),
  RAW_CATEGORY_NAME_RPT varchar(64),
  constraint PK_RAW_CATEGORIES_LNG primary key (RAW_CATEGORY_ID, LANG_ID)
);
create view V_RAW_CATEGORIES (RAW_CATEGORY_ID, RAW_CATEGORY_NAME, RAW_CATEGORY_NAME_RPT) as
  select c.RAW_CATEGORY_ID, coalesce(l.RAW_CATEGORY_NAME, d.RAW_CATEGORY_NAME, b.RAW_CATEGORY_NAME),
    coalesce(l.RAW_CATEGORY_NAME_RPT, d.RAW_CATEGORY_NAME_RPT, b.RAW_CATEGORY_NAME_RPT)
  from RAW_CATEGORIES c
  left join RAW_CATEGORIES_LNG l on l.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_CATEGORIES_LNG d on d.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_CATEGORIES_LNG b on b.RAW_CATEGORY_ID = c.RAW_CATEGORY_ID and b.LANG_ID = 1;
create table RAW_RAW_CATEGORIES (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  RAW_CATEGORY_ID ID references RAW_CATEGORIES (RAW_CATEGORY_ID) on delete cascade,
  constraint PK_RAW_RAW_CATEGORIES primary key (RAW_ID, RAW_CATEGORY_ID)
);
create table RAW_FERMENT_EXT (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  FERMENT_CATEGORY_ID ID references FERMENT_CATEGORIES (FERMENT_CATEGORY_ID) on delete cascade,
  constraint PK_RAW_FERMENT_EXT primary key (RAW_ID, FERMENT_CATEGORY_ID)
);

-- Nested ingredients: the raw materials a raw material carries, with their
-- share in percent.
create table RAW_NESTED_INGRS (
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  NESTED_ING_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  PCT double precision,
  constraint PK_RAW_NESTED_INGRS primary key (RAW_ID, NESTED_ING_ID)
);
create index IX_RAW_NESTED_INGRS_INGREDIENT on RAW_NESTED_INGRS (NESTED_ING_ID);

-- Enzyme effects: per enzyme and raw group, the change in percent of
-- nutrients (or of every nutrient of a nutrient group) of the raw materials
-- of that group. A nutrient row names a nutrient or a nutrient group. The
-- owner of the group rows is a dictionary raw (FMNT_RAW_ID), a price-list
-- row (FMNT_HOT_RAW_ID), a recipe line (RCPREP_ID) or a programme line
-- (FEED_PRG_RAW_LIST_ID), EFFECTIVE_MIN and EFFECTIVE_MAX are carried for the
-- exchange packages.
create table RAW_FMNT_AFF_RAW (
  RAW_FMNT_AFF_RAW_ID ID primary key,
  FMNT_RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_RAW_FMNT_AFF_RAW_OWNER on RAW_FMNT_AFF_RAW (FMNT_RAW_ID);
create table RAW_FMNT_AFF_QLT (
  RAW_FMNT_AFF_QLT_ID ID primary key,
  RAW_FMNT_AFF_RAW_ID ID references RAW_FMNT_AFF_RAW (RAW_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_RAW_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table HOT_RAW_FMNT_AFF_RAW (
  HOT_RAW_FMNT_AFF_RAW_ID ID primary key,
  FMNT_HOT_RAW_ID ID,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_HOT_RAW_FMNT_AFF_RAW_OWNER on HOT_RAW_FMNT_AFF_RAW (FMNT_HOT_RAW_ID);
create table HOT_RAW_FMNT_AFF_QLT (
  HOT_RAW_FMNT_AFF_QLT_ID ID primary key,
  HOT_RAW_FMNT_AFF_RAW_ID ID references HOT_RAW_FMNT_AFF_RAW (HOT_RAW_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_HOT_RAW_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table RCP_FMNT_AFF_RAW (
  RCP_FMNT_AFF_RAW_ID ID primary key,
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_RCP_FMNT_AFF_RAW_OWNER on RCP_FMNT_AFF_RAW (RCPREP_ID);
create table RCP_FMNT_AFF_QLT (
  RCP_FMNT_AFF_QLT_ID ID primary key,
  RCP_FMNT_AFF_RAW_ID ID references RCP_FMNT_AFF_RAW (RCP_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_RCP_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);
create table FEED_PRG_FMNT_AFF_RAW (
  FEED_PRG_FMNT_AFF_RAW_ID ID primary key,
  FEED_PRG_RAW_LIST_ID ID,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  EFFECTIVE_MIN double precision,
  EFFECTIVE_MAX double precision
);
create index IX_FEED_PRG_FMNT_AFF_RAW_OWNER on FEED_PRG_FMNT_AFF_RAW (FEED_PRG_RAW_LIST_ID);
create table FEED_PRG_FMNT_AFF_QLT (
  FEED_PRG_FMNT_AFF_QLT_ID ID primary key,
  FEED_PRG_FMNT_AFF_RAW_ID ID references FEED_PRG_FMNT_AFF_RAW (FEED_PRG_FMNT_AFF_RAW_ID) on delete cascade,
  QLT_ID INT_WNULL references QLT_DICT (QLT_ID) on delete cascade,
  QLT_GROUP_ID INT_WNULL references QLT_GROUPS (QLT_GROUP_ID) on delete cascade,
  QLT_DIFF double precision,
  constraint CHK_FEED_PRG_FMNT_AFF_QLT_KEY check (QLT_ID is not null or QLT_GROUP_ID is not null)
);

-- Dose-response tensors of a raw material: at most one tensor per owner and
-- animal kind, one dose table per tensor and nutrient, one value per dose.
-- Doses are in g/t and not negative. The owner is a dictionary raw
-- (RAW_ID), a recipe line (RCPREP_ID) or a programme line
-- (FEED_PRG_RAW_LIST_ID, shared by the recipes of one programme).
create table RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_RAW_QLT_TENSOR_KIND unique (RAW_ID, BST_ID)
);
create table RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_RAW_QLT_TENSOR_QLT_NUTRIENT unique (RQT_ID, QLT_ID)
);
create table RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_RAW_QLT_TENSOR_VALUES_DOSE check (DOSE >= 0)
);
create generator RCP_RAW_QLT_TENSOR_GEN;
create generator RCP_RAW_QLT_TENSOR_QLT_GEN;
create table RCP_RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_RCP_RAW_QLT_TENSOR_KIND unique (RCPREP_ID, BST_ID)
);
create table RCP_RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references RCP_RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_RCP_RAW_QLT_TENSOR_QLT unique (RQT_ID, QLT_ID)
);
create table RCP_RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references RCP_RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_RCP_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_RCP_RAW_QLT_TENSOR_VAL_DOSE check (DOSE >= 0)
);
create generator FP_RAW_QLT_TENSOR_GEN;
create generator FP_RAW_QLT_TENSOR_QLT_GEN;
create table FP_RAW_QLT_TENSOR (
  RQT_ID ID primary key,
  FEED_PRG_RAW_LIST_ID ID,
  BST_ID ID references BEAST (BST_ID) on delete cascade,
  constraint UQ_FP_RAW_QLT_TENSOR_KIND unique (FEED_PRG_RAW_LIST_ID, BST_ID)
);
create table FP_RAW_QLT_TENSOR_QLT (
  RQTQ_ID ID primary key,
  RQT_ID ID references FP_RAW_QLT_TENSOR (RQT_ID) on delete cascade,
  QLT_ID ID references QLT_DICT (QLT_ID) on delete cascade,
  MEASURE_ID INT_WNULL,
  constraint UQ_FP_RAW_QLT_TENSOR_QLT unique (RQT_ID, QLT_ID)
);
create table FP_RAW_QLT_TENSOR_VALUES (
  RQTQ_ID ID references FP_RAW_QLT_TENSOR_QLT (RQTQ_ID) on delete cascade,
  DOSE double precision not null,
  COEFF double precision,
  constraint PK_FP_RAW_QLT_TENSOR_VALUES primary key (RQTQ_ID, DOSE),
  constraint CHK_FP_RAW_QLT_TENSOR_VAL_DOSE check (DOSE >= 0)
);
