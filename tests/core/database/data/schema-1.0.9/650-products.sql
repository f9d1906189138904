-- Products: raw materials with nutrient requirements. A product shares the
-- raw-material key and keeps its names in the raw-material tables, its own
-- attributes are one row of PROD_DICT, filed in the tree of product groups
-- below group 1. Its requirements (a minimum and a maximum per nutrient or
-- per ratio of two nutrients), its ration parameters and its own raw input
-- norms go with it. Input norm sets hold, per animal kind, recommended
-- limits for the raw materials of raw groups.

-- Product groups: names per language, OKP code and directions for use.
create table PROD_GROUPS (
  PROD_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  OKP varchar(32),
  DIRECTION_TO_USE varchar(1000),
  GUID char(36)
);
create table PROD_GROUPS_LNG (
  PROD_GROUP_ID ID references PROD_GROUPS (PROD_GROUP_ID) on delete cascade,
  LANG_ID ID,
  PROD_GROUP_NAME varchar(100),
  constraint PK_PROD_GROUPS_LNG primary key (PROD_GROUP_ID, LANG_ID)
);
create view V_PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME, OKP, DIRECTION_TO_USE, GUID) as
  select g.PROD_GROUP_ID, g.PARENT, g.SEQUENCE_ID, coalesce(l.PROD_GROUP_NAME, d.PROD_GROUP_NAME, b.PROD_GROUP_NAME),
    g.OKP, g.DIRECTION_TO_USE, g.GUID
  from PROD_GROUPS g
  left join PROD_GROUPS_LNG l on l.PROD_GROUP_ID = g.PROD_GROUP_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join PROD_GROUPS_LNG d on d.PROD_GROUP_ID = g.PROD_GROUP_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join PROD_GROUPS_LNG b on b.PROD_GROUP_ID = g.PROD_GROUP_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_PROD_GROUPS_BI for V_PROD_GROUPS before insert as
begin
  insert into PROD_GROUPS (PROD_GROUP_ID, PARENT, SEQUENCE_ID, OKP, DIRECTION_TO_USE, GUID)
    values (new.PROD_GROUP_ID, new.PARENT, new.SEQUENCE_ID, new.OKP, new.DIRECTION_TO_USE, new.GUID);
  insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME)
    values (new.PROD_GROUP_ID, F_DATA_LANG_ID(), new.PROD_GROUP_NAME);
end^
create trigger V_PROD_GROUPS_BU for V_PROD_GROUPS before update as
begin
  update PROD_GROUPS set PARENT = new.PARENT, SEQUENCE_ID = new.SEQUENCE_ID, OKP = new.OKP,
    DIRECTION_TO_USE = new.DIRECTION_TO_USE, GUID = coalesce(new.GUID, GUID)
    where PROD_GROUP_ID = old.PROD_GROUP_ID;
  if (new.PROD_GROUP_NAME is distinct from old.PROD_GROUP_NAME) then
    update or insert into PROD_GROUPS_LNG (PROD_GROUP_ID, LANG_ID, PROD_GROUP_NAME)
      values (old.PROD_GROUP_ID, F_DATA_LANG_ID(), new.PROD_GROUP_NAME) matching (PROD_GROUP_ID, LANG_ID);
end^
create trigger V_PROD_GROUPS_BD for V_PROD_GROUPS before delete as
begin
  delete from PROD_GROUPS where PROD_GROUP_ID = old.PROD_GROUP_ID;
end^
-- The tree below a group, each group before its children, children in
-- their order, LVL keeps a broken tree from running away.
create procedure SP_SEL_PROD_GROUPS (ROOT_ID integer, LVL integer)
returns (PROD_GROUP_ID integer, PARENT integer, SEQUENCE_ID integer, PROD_GROUP_NAME varchar(100))
as
declare variable CHILD_ID integer;
begin
  for select PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME from V_PROD_GROUPS where PROD_GROUP_ID = :ROOT_ID
    into :PROD_GROUP_ID, :PARENT, :SEQUENCE_ID, :PROD_GROUP_NAME do
    suspend;
  if (LVL < 100) then
    for select PROD_GROUP_ID from PROD_GROUPS where PARENT = :ROOT_ID and PROD_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, PROD_GROUP_ID
      into :CHILD_ID do
      for select PROD_GROUP_ID, PARENT, SEQUENCE_ID, PROD_GROUP_NAME from SP_SEL_PROD_GROUPS(:CHILD_ID, :LVL + 1)
        into :PROD_GROUP_ID, :PARENT, :SEQUENCE_ID, :PROD_GROUP_NAME do
        suspend;
end^
set term ; ^

-- Input norm sets: recommendations for the input of the raw materials of
-- raw groups, each set for one animal kind (and the kinds below it).
-- RAW_MIN and RAW_MAX are the limits, OPTIMAL_MIN and OPTIMAL_MAX the
-- optimal range. Sets with keys of 0 or above come with the database.
create table RAW_INPUT_NORMS (
  RAW_INPUT_NORM_ID ID primary key,
  BST_ID INT_WNULL,
  SEQUENCE_ID INT_WNULL,
  GUID char(36),
  constraint FK_RAW_INPUT_NORMS_BEAST foreign key (BST_ID) references BEAST (BST_ID)
);
create table RAW_INPUT_NORMS_LNG (
  RAW_INPUT_NORM_ID ID references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID) on delete cascade,
  LANG_ID ID,
  RAW_INPUT_NORM_NAME varchar(252),
  constraint PK_RAW_INPUT_NORMS_LNG primary key (RAW_INPUT_NORM_ID, LANG_ID)
);
create view V_RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, RAW_INPUT_NORM_NAME, BST_ID, SEQUENCE_ID, GUID) as
  select n.RAW_INPUT_NORM_ID, coalesce(l.RAW_INPUT_NORM_NAME, d.RAW_INPUT_NORM_NAME, b.RAW_INPUT_NORM_NAME), n.BST_ID,
    n.SEQUENCE_ID, n.GUID
  from RAW_INPUT_NORMS n
  left join RAW_INPUT_NORMS_LNG l on l.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and l.LANG_ID = F_DATA_LANG_ID()
  left join RAW_INPUT_NORMS_LNG d on d.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and d.LANG_ID = F_DEFAULT_DATA_LANG_ID()
  left join RAW_INPUT_NORMS_LNG b on b.RAW_INPUT_NORM_ID = n.RAW_INPUT_NORM_ID and b.LANG_ID = 1;
set term ^ ;
create trigger V_RAW_INPUT_NORMS_BI for V_RAW_INPUT_NORMS before insert as
begin
  insert into RAW_INPUT_NORMS (RAW_INPUT_NORM_ID, BST_ID, SEQUENCE_ID, GUID)
    values (new.RAW_INPUT_NORM_ID, new.BST_ID, new.SEQUENCE_ID, lower(new.GUID));
  insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME)
    values (new.RAW_INPUT_NORM_ID, F_DATA_LANG_ID(), new.RAW_INPUT_NORM_NAME);
end^
create trigger V_RAW_INPUT_NORMS_BU for V_RAW_INPUT_NORMS before update as
begin
  update RAW_INPUT_NORMS set BST_ID = new.BST_ID, SEQUENCE_ID = new.SEQUENCE_ID, GUID = coalesce(lower(new.GUID), GUID)
    where RAW_INPUT_NORM_ID = old.RAW_INPUT_NORM_ID;
  if (new.RAW_INPUT_NORM_NAME is distinct from old.RAW_INPUT_NORM_NAME) then
    update or insert into RAW_INPUT_NORMS_LNG (RAW_INPUT_NORM_ID, LANG_ID, RAW_INPUT_NORM_NAME)
      values (old.RAW_INPUT_NORM_ID, F_DATA_LANG_ID(), new.RAW_INPUT_NORM_NAME) matching (RAW_INPUT_NORM_ID, LANG_ID);
end^
create trigger V_RAW_INPUT_NORMS_BD for V_RAW_INPUT_NORMS before delete as
begin
  delete from RAW_INPUT_NORMS where RAW_INPUT_NORM_ID = old.RAW_INPUT_NORM_ID;
end^
set term ; ^
create table RAW_INPUT_NORM_VALUES (
  RAW_INPUT_NORM_ID ID references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID) on delete cascade,
  RAW_GROUP_ID ID references RAW_GROUPS (RAW_GROUP_ID) on delete cascade,
  RAW_MIN double precision default 0,
  RAW_MAX double precision default 0,
  OPTIMAL_MIN double precision default 0,
  OPTIMAL_MAX double precision default 0,
  constraint PK_RAW_INPUT_NORM_VALUES primary key (RAW_INPUT_NORM_ID, RAW_GROUP_ID)
);

-- The product types of compound-feed production, named by products and
-- recipes (null for none). Types of the users have negative keys.
create table PRODTYPES (
  PRODTYPE_ID ID primary key,
  PRODTYPE_NAME varchar(64),
  PROCESSING_NAME varchar(252),
  PROD_OVER_PRICE double precision,
  SEQUENCE_ID INT_WNULL
);

-- The product row. PRODTYPE_ID names a product type, GQG_ID a guaranteed
-- nutrient list, RAW_INPUT_NORM_ID the input norm set, each null for none.
-- A product without a kind is not loaded.
create table PROD_DICT (
  RAW_ID ID primary key references RAW_DICT (RAW_ID) on delete cascade,
  PROD_GROUP_ID INT_WNULL,
  PROD_KIND_ID INT_WNULL,
  PROD_SEQUENCE_ID INT_WNULL,
  PRODTYPE_ID INT_WNULL,
  RAW_INPUT_NORM_ID INT_WNULL,
  BST_ID INT_WNULL,
  KPROD varchar(64),
  NORMATIVE_DOCUMENT varchar(252),
  CERTIFICATE varchar(252),
  PROD_DESTINATION varchar(1000),
  OKP varchar(32),
  DEFAULT_STORAGE_TIME varchar(252),
  DEFAULT_USABILITY_PERIOD varchar(252),
  GQG_ID INT_WNULL,
  constraint FK_PROD_DICT_GROUP foreign key (PROD_GROUP_ID) references PROD_GROUPS (PROD_GROUP_ID),
  constraint FK_PROD_DICT_KIND foreign key (PROD_KIND_ID) references PROD_KINDS (PROD_KIND_ID),
  constraint FK_PROD_DICT_NORM_SET foreign key (RAW_INPUT_NORM_ID) references RAW_INPUT_NORMS (RAW_INPUT_NORM_ID)
    on delete set null,
  constraint FK_PROD_DICT_BEAST foreign key (BST_ID) references BEAST (BST_ID) on delete set null,
  constraint FK_PROD_DICT_GQG foreign key (GQG_ID) references GUARANTED_QLT_GROUPS (GQG_ID) on delete set null
);
create index IX_PROD_DICT_GROUP on PROD_DICT (PROD_GROUP_ID);
create view V_PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID,
    KPROD, KPROD_RPT, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, PROD_DESTINATION_RPT, OKP,
    DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD, GQG_ID) as
  select p.RAW_ID, p.PROD_GROUP_ID, p.PROD_KIND_ID, p.PROD_SEQUENCE_ID, p.PRODTYPE_ID, p.RAW_INPUT_NORM_ID, p.BST_ID,
    p.KPROD, p.KPROD, p.NORMATIVE_DOCUMENT, p.CERTIFICATE, p.PROD_DESTINATION, p.PROD_DESTINATION, p.OKP,
    p.DEFAULT_STORAGE_TIME, p.DEFAULT_USABILITY_PERIOD, p.GQG_ID
  from PROD_DICT p;
set term ^ ;
create trigger V_PROD_DICT_BI for V_PROD_DICT before insert as
begin
  insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, PRODTYPE_ID, RAW_INPUT_NORM_ID, BST_ID,
      KPROD, NORMATIVE_DOCUMENT, CERTIFICATE, PROD_DESTINATION, OKP, DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD,
      GQG_ID)
    values (new.RAW_ID, new.PROD_GROUP_ID, new.PROD_KIND_ID, new.PROD_SEQUENCE_ID, new.PRODTYPE_ID,
      new.RAW_INPUT_NORM_ID, new.BST_ID, new.KPROD, new.NORMATIVE_DOCUMENT, new.CERTIFICATE, new.PROD_DESTINATION,
      new.OKP, new.DEFAULT_STORAGE_TIME, new.DEFAULT_USABILITY_PERIOD, new.GQG_ID);
end^
create trigger V_PROD_DICT_BU for V_PROD_DICT before update as
begin
  update PROD_DICT set PROD_GROUP_ID = new.PROD_GROUP_ID, PROD_KIND_ID = new.PROD_KIND_ID,
    PROD_SEQUENCE_ID = new.PROD_SEQUENCE_ID, PRODTYPE_ID = new.PRODTYPE_ID, RAW_INPUT_NORM_ID = new.RAW_INPUT_NORM_ID,
    BST_ID = new.BST_ID, KPROD = new.KPROD, NORMATIVE_DOCUMENT = new.NORMATIVE_DOCUMENT,
    CERTIFICATE = new.CERTIFICATE, PROD_DESTINATION = new.PROD_DESTINATION, OKP = new.OKP,
    DEFAULT_STORAGE_TIME = new.DEFAULT_STORAGE_TIME, DEFAULT_USABILITY_PERIOD = new.DEFAULT_USABILITY_PERIOD,
    GQG_ID = new.GQG_ID
    where RAW_ID = old.RAW_ID;
end^
create trigger V_PROD_DICT_BD for V_PROD_DICT before delete as
begin
  delete from PROD_DICT where RAW_ID = old.RAW_ID;
end^
set term ; ^

-- Nutrient requirements: QLT_ID_2 null for a plain requirement, else the
-- requirement is the ratio QLT_ID / QLT_ID_2. QLT_MIN and QLT_MAX are in
-- MEASURE_ID, 0 stands for no limit.
create table PRODQREQ (
  PKGEN_ID ID primary key,
  PROD_ID ID,
  QLT_ID ID,
  QLT_MIN double precision,
  QLT_MAX double precision,
  QLT_ID_2 INT_WNULL,
  BALANCED smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint FK_PRODQREQ_PROD foreign key (PROD_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint FK_PRODQREQ_QLT foreign key (QLT_ID) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_PRODQREQ_QLT_2 foreign key (QLT_ID_2) references QLT_DICT (QLT_ID) on delete cascade,
  constraint FK_PRODQREQ_MEASURE foreign key (MEASURE_ID) references MEA_DICT (MEASURE_ID) on delete set null
);
create index IX_PRODQREQ_PROD on PRODQREQ (PROD_ID);

-- Ration parameters of a product (live weight, weight gain, milk yield ...).
create generator PROD_PARAMS_GEN;
create table PROD_PARAMS (
  PROD_PARAM_ID ID primary key,
  RACION_PARAM_ID ID,
  RAW_ID ID,
  VAL double precision,
  constraint FK_PROD_PARAMS_PROD foreign key (RAW_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint UQ_PROD_PARAMS unique (RAW_ID, RACION_PARAM_ID)
);

-- The product's own input norms of single raw materials.
create table PROD_INORM (
  PROD_ID ID,
  RAW_ID ID,
  RAW_MIN double precision default 0,
  RAW_MAX double precision default 0,
  constraint PK_PROD_INORM primary key (PROD_ID, RAW_ID),
  constraint FK_PROD_INORM_PROD foreign key (PROD_ID) references PROD_DICT (RAW_ID) on delete cascade,
  constraint FK_PROD_INORM_RAW foreign key (RAW_ID) references RAW_DICT (RAW_ID) on delete cascade
);
