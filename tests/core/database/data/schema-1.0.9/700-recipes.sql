-- Recipe documents. Every document has its header row in DOC_DCT (the key
-- DOC_ID from DOC_DCT_GEN), a recipe adds its RCPLIST row under the same
-- key, its lines (RCPREP), nutrient and ratio constraints (RCPCORRQ), the
-- nutrient values, nested ingredients and enzyme effects of its lines, its
-- own currency rates and ration parameters. Removing a document removes
-- everything below it.
create generator DOC_DCT_GEN;
create generator NUM_SINGLE_RCP_GEN;
create generator NUM_SINGLE_PREMIX_GEN;
create generator NUM_CONCENTRATE_GEN;
create generator NUM_SINGLE_RACION_GEN;

-- Document types (21 compound feed, 22 premix, 23 concentrate, 24 ration).
create table DOC_TYPES (
  DOC_TYPE_ID ID primary key,
  DOC_TYPE_NAME varchar(64)
);
create view V_DOC_TYPES (DOC_TYPE_ID, DOC_TYPE_NAME) as
  select DOC_TYPE_ID, DOC_TYPE_NAME from DOC_TYPES;

-- Document folders: one tree per archive below its root folder.
create table DOC_GROUPS (
  DOC_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  DOC_GROUP_NAME varchar(100),
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create view V_DOC_GROUPS (DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID, GUID) as
  select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID, GUID from DOC_GROUPS;

set term ^ ;
-- The tree below a folder, each folder before its children, children in
-- their order, LVL keeps a broken tree from running away.
create procedure SP_SEL_DOC_GROUPS (ROOT_ID integer, LVL integer)
returns (DOC_GROUP_ID integer, PARENT integer, DOC_GROUP_NAME varchar(100), SEQUENCE_ID integer)
as
declare variable CHILD_ID integer;
begin
  for select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID from DOC_GROUPS where DOC_GROUP_ID = :ROOT_ID
    into :DOC_GROUP_ID, :PARENT, :DOC_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  if (LVL < 100) then
    for select DOC_GROUP_ID from DOC_GROUPS where PARENT = :ROOT_ID and DOC_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, DOC_GROUP_ID
      into :CHILD_ID do
      for select DOC_GROUP_ID, PARENT, DOC_GROUP_NAME, SEQUENCE_ID from SP_SEL_DOC_GROUPS(:CHILD_ID, :LVL + 1)
        into :DOC_GROUP_ID, :PARENT, :DOC_GROUP_NAME, :SEQUENCE_ID do
        suspend;
end^
set term ; ^

-- The header of every document. DOC_NUM is the number drawn from the
-- generator of the document type, STRNUM the printable number when it was
-- stored.
create table DOC_DCT (
  DOC_ID ID primary key,
  DOC_TYPE_ID ID,
  DOC_NUM INT_WNULL,
  CDATE timestamp,
  MDATE timestamp,
  CLIENT_ID INT_WNULL,
  COMMENT varchar(1000),
  STRNUM varchar(64),
  PRODTYPE_ID INT_WNULL,
  DOC_GROUP_ID INT_WNULL
);
create index IX_DOC_DCT_TYPE_NUM on DOC_DCT (DOC_TYPE_ID, DOC_NUM);
alter table RCPLIST add constraint FK_RCPLIST_DOC_DCT foreign key (RCP_ID) references DOC_DCT (DOC_ID)
  on delete cascade;

-- Nutrient constraints (QLT_ID_2 null) and nutrient ratios (QLT_ID_2 the
-- divisor) of a recipe, with the values last computed.
create table RCPCORRQ (
  PKGEN_ID ID primary key,
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  QLT_ID INT_WNULL,
  QLT_ID_2 INT_WNULL,
  VISIBLE INT_WNULL,
  PRINTABLE INT_WNULL,
  PRINTABLE2 INT_WNULL,
  BALANCED INT_WNULL,
  QLT_MIN double precision,
  QLT_MAX double precision,
  QLT_IN_CALC double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  LIMIT_TYPE INT_WNULL,
  PRICE_DELTA_MIN double precision,
  PRICE_DELTA_MAX double precision,
  ROUND_DIGITS INT_WNULL,
  QLT_MIN_IN_FEED double precision,
  VALUE_IN_DM double precision,
  MEASURE_ID INT_WNULL,
  PURE_VALUE double precision,
  PURE_VALUE_IN_DM double precision
);
create index IX_RCPCORRQ_RCP on RCPCORRQ (RCP_ID);

-- The nutrient values of a recipe line, without enzyme effects.
create table RCP_RAW_QLT (
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  QLT_ID ID,
  QLT_VAL double precision,
  VALUE_IN_DM double precision,
  VALUE_NATIVE double precision,
  VALUE_PREMIX double precision,
  IS_CALC_BY_FORMULA smallint default 0,
  MEASURE_ID INT_WNULL,
  constraint PK_RCP_RAW_QLT primary key (RCPREP_ID, QLT_ID)
);

-- The nested ingredients of a recipe line.
create table RCP_NESTED_INGRS (
  RCPREP_ID ID references RCPREP (RCPREP_ID) on delete cascade,
  NESTED_ING_ID ID,
  PCT double precision,
  constraint PK_RCP_NESTED_INGRS primary key (RCPREP_ID, NESTED_ING_ID)
);

-- The exchange rates a recipe was costed with.
create table RCP_CURRENCY_RATES (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  CURRENCY_ID ID,
  EXCHANGE_RATE double precision,
  constraint PK_RCP_CURRENCY_RATES primary key (RCP_ID, CURRENCY_ID)
);

-- The share of the concentrate part of a concentrate recipe.
create table CONCENTRATE_RCP_EXT (
  RCP_ID ID primary key references RCPLIST (RCP_ID) on delete cascade,
  CONCENTRATE double precision
);

-- Ration parameter values of a recipe, and those the user selected.
create table RCP_PARAMS (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RACION_PARAM_ID ID,
  VAL double precision,
  constraint PK_RCP_PARAMS primary key (RCP_ID, RACION_PARAM_ID)
);
create table RCP_PARAMS_SELECTED (
  RCP_ID ID references RCPLIST (RCP_ID) on delete cascade,
  RACION_PARAMS_ID ID,
  constraint PK_RCP_PARAMS_SELECTED primary key (RCP_ID, RACION_PARAMS_ID)
);

-- Feed programmes: the programme, its recipes and its raw list. The
-- programmes fill them, recipes join them already.
create table FEED_PRG_LIST (
  FEED_PRG_ID ID primary key,
  FEED_PRG_TYPE INT_WNULL,
  FP_GROUP_ID INT_WNULL,
  FEED_PRG_NAME varchar(255),
  CDATE timestamp,
  HOT_RAW_LIST_ID INT_WNULL,
  constraint FK_FEED_PRG_LIST_HOT_RAW_LISTS foreign key (HOT_RAW_LIST_ID) references HOT_RAW_LISTS (HOT_RAW_LIST_ID)
);
create table FEED_PRG_RCP (
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  constraint PK_FEED_PRG_RCP primary key (FEED_PRG_ID, RCP_ID)
);
create table FEED_PRG_RAW_LIST (
  FEED_PRG_RAW_LIST_ID ID primary key,
  FEED_PRG_ID ID references FEED_PRG_LIST (FEED_PRG_ID) on delete cascade,
  RAW_ID INT_WNULL
);
create index IX_FEED_PRG_RAW_LIST_PRG on FEED_PRG_RAW_LIST (FEED_PRG_ID);
